/*
 * Prepares the BBQ kitchen when it is enabled: it locks the stations, draws them at their upgrade
 * levels, and then hands over to the base set-up. One table, kUpgradable, ties a station to its
 * level, picture and upgrade flag, and both the drawing and the upgrade effects loop over it.
 * SetTutorial() later plays those effects, begins the lesson and starts play.
 */
#include "kitchen/bbq_resources.h"

#include <utility>

#include "core/common.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/lessons.h"
#include "engine/ui/image.h"
#include "kitchen/clock_manage.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/ui_effect_item.h"
#include "tutorial/steps.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

// level and justUpgraded are references to the settings themselves, so a new level is seen without
// rebuilding the table, and clearing the flag here clears it in the settings.
struct UpgradableStation {
    BBQResources::Entry entry;
    const ItemLevel& level;
    const char* picture;
    bool& justUpgraded;
};

// The soup bowls and the cheese have no row. Entries serve as indexes, and kBeer is 12, so
// LstItemIcon needs at least 13 elements or at() throws.
const UpgradableStation kUpgradable[] = {
    {BBQResources::kMeat, Setting::BBQMeat_Up, "Meat_#", Setting::isUpBBQMeat},
    {BBQResources::kMeatGrill, Setting::BBQPanMeat_up, "PanMeat_#", Setting::isUpBBQPanMeat},
    {BBQResources::kCorn, Setting::BBQCorn_Up, "Corn_#", Setting::isUpBBQCorn},
    {BBQResources::kChili, Setting::BBQChili_Up, "Chili_#_1", Setting::isUpBBQChili},
    {BBQResources::kSauce, Setting::BBQSuppose_Up, "Suppose_#", Setting::isUpBBQSuppose},
    {BBQResources::kShrimp, Setting::BBQShirmp_Up, "Shirmp_1", Setting::isUpBBQShirmp},
    {BBQResources::kShrimpGrill, Setting::BBQPanShirmp_Up, "PanShirmp_#", Setting::isUpBBQPanShirmp},
    {BBQResources::kCucumber, Setting::BBQCucumber_Up, "Cucumber_#", Setting::isUpBBQCucumber},
    {BBQResources::kLemon, Setting::BBQLemon_Up, "Lemon_#", Setting::isUpBBQLemon},
    {BBQResources::kSoup, Setting::BBQPotSoup_Up, "potsoup_#", Setting::isUpBBQPotSoup},
    {BBQResources::kBeer, Setting::BBQMachineBeer_Up, "machinebeer_#", Setting::isUpMachineBeer},
};

}  // namespace

void BBQResources::OnEnable() {
    Instance = this;
    LockEverything();
    LoadItemSprite();
    KitchenSetup::OnEnable();
}

void BBQResources::Start() {
    if (_clockBeer) _clockBeer->SetDefaultBeer();
}

void BBQResources::LoadItemSprite() {
    for (const UpgradableStation& station : kUpgradable) {
        engine::Image& icon = *LstItemIcon.at(station.entry);
        icon.sprite = BbqSprite(station.level, station.picture);
        // Comes after the new sprite is set, so that the size is that of this picture and not of
        // the one before.
        icon.SetNativeSize();
    }
}

void BBQResources::SetEffectUpgrade() {
    for (const UpgradableStation& station : kUpgradable) {
        // Reading the flag also clears it, so one upgrade is celebrated once; a second call finds
        // false and leaves the effect alone.
        if (std::exchange(station.justUpgraded, false)) LstUpgradeEffect.at(station.entry)->SetActive(true);
    }
}

std::vector<KitchenSetup::NewFood> BBQResources::Foods() const {
    const auto inTurn = [](int level, const char* key, const std::vector<int>& stations) {
        NewFood food{level, key, stations, {}};
        // Gives each station a reveal of its own: kMeat, kMeatGrill and kCorn become three
        // reveals. The soup row below skips this helper to put the pot and its bowls into a single
        // reveal.
        for (const int station : stations) food.reveals.push_back({{station}, &UIEffectItem::PlayEffect});
        return food;
    };
    return {
        inTurn(Setting::UnlockBBQMeat1, keys::kUnlockBBQMeat1, {kMeat, kMeatGrill, kCorn}),
        inTurn(Setting::UnlockBBQMeat2, keys::kUnlockBBQMeat2, {kChili}),
        inTurn(Setting::UnlockBBQMeat3, keys::kUnlockBBQMeat3, {kSauce}),
        inTurn(Setting::UnlockBBQShirmp1, keys::kUnlockBBQShirmp1, {kShrimp, kShrimpGrill, kCucumber}),
        inTurn(Setting::UnlockBBQShirmp2, keys::kUnlockBBQShirmp2, {kLemon}),
        {Setting::UnlockBBQSoup, keys::kUnlockBBQSoup, {kSoup, kSoupBowls}, {{{kSoup, kSoupBowls}}}},
        inTurn(Setting::UnlockBBQCheese, keys::kUnlockBBQCheese, {kCheese}),
    };
}

void BBQResources::StartMachines() {
    _clockBeer->SetActive(true);
}

void BBQResources::SetTutorial() {
    SetEffectUpgrade();
    std::vector<Lesson> lessons{{lesson_level::kCheese, keys::Tutorial(lesson_level::kCheese), bbq_step::kCheese},
                                {lesson_level::kSoup, keys::Tutorial(lesson_level::kSoup), bbq_step::kSoup}};
    // These lessons name no step and are marked as releasing the customer, unlike cheese and soup
    // above, which name their step.
    for (const int level : {lesson_level::kMeat, lesson_level::kShrimp, lesson_level::kChili, lesson_level::kSauce,
                            lesson_level::kLemon}) {
        lessons.push_back({.level = level, .key = keys::Tutorial(level), .releasesCustomer = true});
    }
    BeginLesson(lessons);
    if (NeedsNofireCovers()) UsingNofireBoost();
    // Play starts last, when the lesson has begun and any covers are on the pans.
    StartPlay();
}

void BBQResources::UsingNofireBoost() {
    const std::string folder(Common::bbq_image_path);
    CoverPan(*imgNofireMeat, Setting::BBQPanMeat_up, {folder + "nofire_left1", {12, 52}},
             {folder + "nofire_left2", {1, 14}});
    // Before the level that unlocks shrimp only the meat pan is covered; from that very level on,
    // both are.
    if (Setting::Num_Levels < Setting::UnlockBBQShirmp1) return;
    CoverPan(*imgNofireShirmp, Setting::BBQPanShirmp_Up, {folder + "nofire_right1", {-13, 49}},
             {folder + "nofire_right2", {-2, 14}});
}

}  // namespace dunelark
