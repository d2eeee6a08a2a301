/*
 * Sets up the burger kitchen. It covers all stations as the level loads, lets KitchenSetup uncover
 * the foods already announced, and switches the cola clock on only when OpenFood runs. SetTutorial
 * then picks the level's lesson, schedules the no-burn covers and starts play.
 */
#include "kitchen/manage_food.h"

#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/lessons.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/ui_effect_item.h"
#include "level/level_controller.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {

void ManageFood::OnEnable() {
    ObjClockCola->SetCola();
    // The base class opens the announced foods, so everything has to be locked before it runs.
    LockEverything();
    KitchenSetup::OnEnable();
}

std::vector<KitchenSetup::NewFood> ManageFood::Foods() const {
    using Unlocks = GameTestSetting;
    constexpr auto kHop = &UIEffectItem::OnPlayEffect;
    const auto single = [](int level, int number, std::vector<int> stations) {
        // The locks belong to the food as well as its stations to one reveal, so they vanish
        // together. For {kFryer, kFries} the fryer has to stay first: its looks are the ones
        // played, and the fries tray has none.
        return NewFood{level, keys::NewItem(number), stations, {{stations, kHop}}};
    };
    return {
        {Unlocks::UnlockHotdog1,
         keys::NewItem(1),
         {kSausages, kHotdogPan, kHotdogBuns},
         {{{kSausages}, kHop}, {{kHotdogPan}, &UIEffectItem::OnPlayEffect1}, {{kHotdogBuns}, kHop}}},
        single(Unlocks::UnlockBurger2, 2, {kLettuce}),
        single(Unlocks::UnlockBurger3, 3, {kTomato}),
        single(Unlocks::UnlockHotdog2, 4, {kKetchup}),
        single(Unlocks::UnlockPotato, 5, {kFryer, kFries}),
        single(Unlocks::UnlockCupcake, 6, {kCupcakes}),
        {.firstLevel = Unlocks::UnlockSnack,
         .key = keys::NewItem(7),
         .locks = {kSnacks},
         .reveals = {{{kSnacks}, kHop}},
         .alsoUncovers = {kCupcakes}},
    };
}

void ManageFood::StartMachines() {
    ObjClockCola->SetActive(true);
}

void ManageFood::SetTutorial() {
    StartLevelLesson();
    // The covers fall half a second later, but the clock does not wait for them.
    if (NeedsNofireCovers()) Invoke("UsingNofireBoost", 0.5f, [this] { UsingNofireBoost(); });
    StartPlay();
}

void ManageFood::StartLevelLesson() {
    LevelController& level = *LevelController::Current();
    // This level has no lesson: the tutorial is switched off and the first customer is released
    // here, since BeginLesson is never reached.
    if (GameTestSetting::Num_Levels == lesson_level::kRush) {
        level.Tutorial->SetActive(false);
        GameTestSetting::isTutorial = false;
        level.CreateCustomer();
        return;
    }
    const bool began = BeginLesson({
        {.level = lesson_level::kFirst,
         .key = keys::kTutorialHC,
         .step = burger_step::kAwaitCustomer,
         .releasesCustomer = true},
        {.level = lesson_level::kCounter, .key = keys::Tutorial(lesson_level::kCounter), .releasesCustomer = true},
        {.level = lesson_level::kSpeed, .key = keys::kTutorialSpeed, .step = burger_step::kSpeedBooster},
        {.level = lesson_level::kPatience, .key = keys::kTutorialPatience},
        {.level = lesson_level::kFastCook, .key = keys::kTutorialFastcook, .step = burger_step::kFastCookBooster},
        {.level = lesson_level::kCupcake, .key = keys::Tutorial(lesson_level::kCupcake), .step = burger_step::kCupcake},
        {.level = lesson_level::kSnack, .key = keys::Tutorial(lesson_level::kSnack), .step = burger_step::kSnack},
        {.level = lesson_level::kKetchup, .key = keys::kTutorialKetchup, .releasesCustomer = true},
        {.level = lesson_level::kLettuce, .key = keys::kTutorialLectuce, .releasesCustomer = true},
        {.level = lesson_level::kFries, .key = keys::Tutorial(lesson_level::kFries), .step = burger_step::kStartFryer},
        {.level = lesson_level::kTomato, .key = keys::kTutorialTomato, .releasesCustomer = true},
    });
    // The extras below belong to a lesson that has just begun. On a replay with its key stored
    // they are skipped, and no TutorialHC instance is needed.
    if (!began) return;
    if (GameTestSetting::Num_Levels == lesson_level::kPatience) TutorialHC::Instance->InitFoodTusPatience();
    if (GameTestSetting::Num_Levels == lesson_level::kFries) level.ObjCharacter->StandOnLeftSpot();
}

void ManageFood::UsingNofireBoost() {
    // With the burger pan at level 2, CoverPan takes the second pair and drops
    // Burger/nofire_right2 to {-1, 13}.
    CoverPan(*imgNofireBurger, GameTestSetting::Pan_Burger_Up, {"Burger/nofire_right1", {-11, 50}},
             {"Burger/nofire_right2", {-1, 13}});
    CoverPan(*imgNofireHotdog, GameTestSetting::Pan_Hotdog_Up, {"Burger/nofire_left1", {0, 40}},
             {"Burger/nofire_left2", {-7, 4}});
}

}  // namespace dunelark
