/*
 * Sets up the SteakHouse kitchen: its unlock list, the upper doors of its two ovens and the
 * no-burn covers for each deck. The first instance to wake claims the kitchen and later ones stay
 * out of the set-up. SetTutorial begins the lesson first, then opens the doors, drops the covers
 * and starts play.
 */
#include "kitchen/manage_item.h"

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "engine/ui/image.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/ui_effect_item.h"
#include "tutorial/steps.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

bool ServesChicken() {
    return Setting::Num_Levels >= Setting::UnlockFood4;
}

Vec2 ByScreen(Vec2 phone, Vec2 tablet) {
    return Setting::isSceneIPAD ? tablet : phone;
}

}  // namespace

void ManageItem::Awake() {
    if (Instance) return object().Destroy();
    Instance = this;
}

void ManageItem::OnEnable() {
    // A duplicate that is still enabled before it is gone must not go on, or it would replace
    // KitchenSetup::Current and start the level's set-up a second time.
    if (Instance != this) return;
    ShowBackgrounds(Setting::LstBGSteakhouse, SteakHouseSprite, "steakhouse");
    KitchenSetup::OnEnable();
}

std::vector<KitchenSetup::NewFood> ManageItem::Foods() const {
    const auto popping = [](const std::vector<int>& stations) {
        // Stations in one reveal appear together and only the first one bounces; their locks open
        // with them. So the chicken and its oven share one step, and the potato follows in the
        // next.
        return Reveal{stations, &UIEffectItem::OnPlayEffectUpgrade, stations};
    };
    const auto announced = [](int level, int number, std::vector<Reveal> reveals) {
        return NewFood{level, keys::UnlockFood(number), {}, std::move(reveals)};
    };
    const auto quiet = [](int level, int number, const std::vector<int>& stations) {
        // No bounce is given, so the first station of a quiet food must have no unlocked look, or
        // Announce would call through a null pointer.
        return NewFood{level, keys::UnlockFood(number), stations, {{stations}}, /*silent=*/true};
    };
    return {
        announced(Setting::UnlockFood1, 1, {popping({kSteak}), popping({kAsparagus})}),
        announced(Setting::UnlockFood2, 2, {popping({kCorn})}),
        announced(Setting::UnlockFood3, 3, {popping({kSauce})}),
        announced(Setting::UnlockFood4, 4, {popping({kChicken, kChickenOven}), popping({kPotato})}),
        announced(Setting::UnlockFood5, 5, {popping({kLettuce})}),
        announced(Setting::UnlockFood6, 6, {popping({kChili})}),
        quiet(Setting::UnlockFood8, 8, {kCake}),
        quiet(Setting::UnlockFood7, 7, {kSoupPot, kSoupBowls}),
    };
}

void ManageItem::SetTutorial() {
    BeginLessonFrom(GameTestConstan::level_Rest3 + 1, steak_step::kSoup, steak_step::kCake);
    CheckUnlockPan();
    if (NeedsNofireCovers()) UsingNofireBoost();
    StartPlay();
}

// The chicken oven itself has opened by now, with the chicken.
void ManageItem::CheckUnlockPan() {
    // Doors are only opened here, never shut, so each has to start out shut in the scene. At level
    // 2 the steak oven's upper door goes.
    if (Setting::Pan_Meat_Up > 1) steakOven.upperDoor->SetActive(false);
    if (ServesChicken() && Setting::Pan_Chicken_Up != 1) chickenOven.upperDoor->SetActive(false);
}

void ManageItem::UsingNofireBoost() {
    const auto cover = [this](const Oven& oven, int level, Vec2 lower, Vec2 upper) {
        DropCover(*oven.covers[0], lower);
        // Both covers land at the same moment, so only the lower one plays the sound. An oven at
        // level 1 has its upper deck shut and gets one cover.
        if (level != 1) DropCover(*oven.covers[1], upper, /*withSound=*/false);
    };
    cover(steakOven, Setting::Pan_Meat_Up, ByScreen({2.7f, -18.4f}, {-4.6f, -18.4f}),
          ByScreen({6.9f, 35.6f}, {0, 35.6f}));
    if (!ServesChicken()) return;
    cover(chickenOven, Setting::Pan_Chicken_Up, ByScreen({0, -18}, {-1.2f, -17.8f}),
          ByScreen({-4, 36.4f}, {-6.3f, 35.8f}));
}

}  // namespace dunelark
