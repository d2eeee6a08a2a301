/*
 * Sets up the Seafood kitchen: which stations open at which level, how the soup bowls and glasses
 * stand for the current upgrades, and where the no-burn covers land. OnEnable shows the
 * backgrounds and leaves the drawing of open foods to KitchenSetup; SetTutorial does the rest once
 * the goal banner has closed.
 */
#include "kitchen/load_item_seafood.h"

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "engine/ui/image.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/ui_effect_item.h"
#include "tutorial/steps.h"

namespace dunelark {

using Setting = GameTestSetting;

void LoadItemSeafood::OnEnable() {
    Instance = this;
    ShowBackgrounds(Setting::LstBGSeafood, SeafoodSprite, "seafood");
    KitchenSetup::OnEnable();
}

std::vector<KitchenSetup::NewFood> LoadItemSeafood::Foods() const {
    const auto inTurn = [](int level, int number, const std::vector<int>& stations) {
        NewFood food{level, keys::SNewItem(number), {}, {}};
        // Each station gets a reveal of its own and keeps its lock until its turn. For {kFish,
        // kFishPan} that is two reveals, so the pan's lock goes only after the fish has been
        // shown.
        for (const int station : stations) food.reveals.push_back({{station}, &UIEffectItem::PlayEffect, {station}});
        return food;
    };
    return {
        inTurn(Setting::UnlockFish1, 1, {kFish, kFishPan}), inTurn(Setting::UnlockFish2, 2, {kVegetables}),
        inTurn(Setting::UnlockFish3, 3, {kSauce}),          inTurn(Setting::UnlockLobster1, 4, {kLobster, kLobsterPan}),
        inTurn(Setting::UnlockLobster2, 5, {kLemon}),       inTurn(Setting::UnlockLobster3, 6, {kSalad}),
        inTurn(Setting::UnlockBanhkem1, 7, {kCheese}),      inTurn(Setting::UnlockSoup, 9, {kSoupPot, kSoupBowls}),
    };
}

void LoadItemSeafood::SetTutorial() {
    BeginLessonFrom(GameTestConstan::level_Rest2 + 1, seafood_step::kCheese, seafood_step::kSoup);
    if (NeedsNofireCovers()) UsingNofireBoost();
    StartPlay();
    ShowSoup();
    ShowCoca();
}

// However many bowls the pot fills, they stand in the middle of their tray.
void LoadItemSeafood::ShowSoup() {
    const std::vector<Vec2> placesByLevel[] = {
        {{-110.9f, -21.4f}},
        {{-69, -16.2f}, {-156.6f, -27.1f}},
        {{-110.9f, -21.4f}, {-176.1f, -31.6f}, {-40.8f, -15.9f}},
    };
    // The subtraction is stored unsigned, so level 0 wraps to a huge row and is turned away by the
    // same test as a level above 3. Level 2 gives row 1 and places two bowls.
    const std::size_t row = Setting::Pan_Soup_Up - 1;
    if (row >= std::size(placesByLevel)) return;
    for (std::size_t bowl = 0; bowl < placesByLevel[row].size(); ++bowl) {
        LstCoke.at(bowl)->position = placesByLevel[row][bowl];
    }
}

void LoadItemSeafood::ShowCoca() {
    // Glasses are only switched on here, never off, and LstCoca needs at least as many entries as
    // the machine has levels, or at() throws.
    for (int glass = 0; glass < Setting::Machine_Soda_Up; ++glass) LstCoca.at(glass)->SetActive(true);
}

void LoadItemSeafood::UsingNofireBoost() {
    const auto cover = [this](engine::Image& image, int panLevel, Vec2 single, Vec2 twin) {
        // Both pans share the two cover pictures, one for level 1 and one for the levels above;
        // only the landing places differ.
        image.sprite = SeafoodSprite(panLevel == 1 ? "2" : "2b");
        DropCover(image, panLevel == 1 ? single : twin);
    };
    cover(*imgNofireFish, Setting::Pan_Fish_Up, {-4.8f, 16.9f}, {-8.8f, 14.3f});
    // Before this level the lobster pan is not open yet, so only the fish pan gets a cover.
    if (Setting::Num_Levels < Setting::UnlockLobster1) return;
    cover(*imgNofireLobster, Setting::Pan_Lobster_Up, {6, 16.5f}, {8.3f, 14.2f});
}

}  // namespace dunelark
