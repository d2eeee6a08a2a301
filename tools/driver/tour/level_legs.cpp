// The kitchens, a level's popups, and the hints.
#include <fmt/core.h>

#include <algorithm>

#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/shortcuts.h"
#include "driver/tour/guide.h"
#include "engine/prefs/prefs.h"
#include "kitchen/vocabulary.h"
#include "level/level_controller.h"
#include "level/level_type.h"
#include "map/ui_map_handle.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"
#include "tutorial/tutorial_map.h"

namespace driver::tour {

using namespace dunelark;
using Setting = GameTestSetting;
namespace Prefs = engine::Prefs;

namespace {

void SetRanks(int restaurant, int rank) {
    // An item is a pointer, so the rank is written into the variable it points at. Values without
    // one have no rank and are passed over.
    for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
        if (value.item) *value.item = rank;
    }
}

bool IsBarFull(const GameState& state) {
    // A customer counts once something is wanted, so three with orders and one without do not make
    // a full bar.
    return std::ranges::count_if(state.customers, [](const CustomerState& each) { return !each.wants.empty(); }) == 4;
}

void TapStations(Guide& guide, std::initializer_list<int> stations) {
    for (const int station : stations) guide.Tap({fmt::format("station/{}", station)});
}

// The first burger level with every booster open whose rules are these.
void StartLevelWith(Guide& guide, LEVEL_TYPE condition, bool timed = false) {
    // The rules can be read only from the current level, so each candidate is really started, from
    // level 8 up. The one that fits is left running for the caller.
    for (int level = 8; level <= GameTestConstan::level_Rest1; ++level) {
        guide.StartLevel(level);
        if (LevelRules::Current().condition != condition) continue;
        // A level that reports a condition is taken whether or not it is timed. The flag decides
        // only between levels that report none.
        if (LevelRules::Current().HasCondition() || LevelRules::Current().IsTimed() == timed) return;
    }
    throw Refusal("no level has such rules");
}

void ShowOffer(Guide& guide, const std::string& screen) {
    // The offer comes in the course of a level that nobody is playing, hence 400 seconds in place
    // of the usual 60.
    guide.Await([&] { return guide.game.CanTap("offer/close"); }, screen, 400);
    guide.Show(screen);
}

void Results(Guide& guide) {
    guide.StartLevel(12);
    // The level is played to its end. Any outcome but a win ends the leg here, since the screens
    // below follow a win.
    if (guide.game.Play(Skill::Expert).outcome != Outcome::Won) throw Refusal("the expert did not win");
    guide.Show("win", 3);
    guide.TapAndShow("win/coins", "win-explained", 0.6);
    guide.TapAndShow("win/continue", "loading-from-level", 1.4);
    // The next level is set up only after the map has arrived, so that this change of scene is not
    // still under way.
    guide.Await([&] { return guide.game.State().scene == GameTestConstan::id_map; }, "the map");

    guide.StartLevel(12);
    // All three tallies get the same value, so it does not matter which of them the level counts.
    // EndGame then ends it without a customer served.
    Setting::Current_Coins = Setting::Current_Likes = Setting::Current_Dishes = Setting::STAR1;
    LevelController::Current()->EndGame();
    guide.Await([&] { return guide.game.Shows("win-cheer"); }, "the cheer");
    guide.Show("win-cheer", 0.9);

    StartLevelWith(guide, LEVEL_TYPE::NO_RECYLE);
    // Throwing a cupcake away breaks the condition chosen above, which is what brings on the
    // alarm.
    TapStations(guide, {burger_station::kCupcakes, burger_station::kBin});
    guide.Await(LevelController::IsDeciding, "the alarm");
    guide.Show("level-alarm");
    ShowOffer(guide, "offer-second-chance");
    guide.TapAndShow("offer/close", "lose", 3);
    guide.TapAndShow("lose/condition", "lose-explained", 0.6);
    // Done just before the tap, as replay must find neither a heart nor the immortal one. The next
    // Reach fills the hearts again.
    Prefs::SetInt(keys::kHearts, 0);
    Prefs::DeleteKey(keys::kImmortalHeart);
    guide.TapAndShow("lose/replay", "lose-no-hearts");
}

// The panel that is up, if one is.
std::optional<int> OpenHint() {
    // The kitchen's panel counts as open while its instance exists, the map's only while it is
    // also active. The kitchen's is asked first.
    if (TutorialHC::Instance) return TutorialHC::CurrentStep;
    if (TutorialMap::instance && TutorialMap::instance->IsActive()) return TutorialMap::CurrentStep;
    return {};
}

// Shows each panel, and each card before one, as "hint-<place>-<step>".
void FollowLesson(Guide& guide, std::string_view place) {
    constexpr int kMostLooks = 200;
    guide.Await([] { return OpenHint().has_value(); }, "a hint");
    // Each look notes the step, the card and the hand, lets the screen settle, and acts only if
    // the step and the hand are unchanged. Otherwise it looks again without tapping, so no screen
    // is named after a step that has passed.
    for (int look = 0; OpenHint(); ++look) {
        // With 1.3 seconds a look, 200 looks give a lesson at least 260 seconds before it is
        // refused.
        if (look == kMostLooks) throw Refusal(fmt::format("hint {} does not end", *OpenHint()));
        const std::optional<int> step = OpenHint();
        const bool card = guide.game.Shows("hint/ok"), points = guide.game.Shows("hand");
        guide.game.Wait(Guide::kSettleSeconds);
        if (OpenHint() != step || guide.game.Shows("hand") != points) continue;
        // Step 3 in the burger kitchen gives "hint-burger-3", or "hint-burger-3-card" for its
        // card. No further wait is needed, as the look has already settled.
        if (card || guide.game.Shows("speech"))
            guide.Show(fmt::format("hint-{}-{}{}", place, *step, card ? "-card" : ""), 0);
        FollowHand(guide.game);
    }
}

void LevelHints(Guide& guide) {
    using namespace keys;
    // Pairs a level with the key that must be absent for its lesson to start.
    const std::pair<int, std::string> lessons[] = {
        {1, kTutorialHC},       {3, Tutorial(3)},    {4, kTutorialSpeed},   {5, kTutorialPatience},
        {6, kTutorialFastcook}, {7, Tutorial(7)},    {9, Tutorial(9)},      {12, kTutorialKetchup},
        {18, kTutorialLectuce}, {21, Tutorial(21)},  {25, kTutorialTomato}, {31, Tutorial(31)},
        {33, Tutorial(33)},     {35, Tutorial(35)},  {37, Tutorial(37)},    {39, Tutorial(39)},
        {41, Tutorial(41)},     {43, Tutorial(43)},  {75, Tutorial(75)},    {76, Tutorial(76)},
        {115, Tutorial(115)},   {116, Tutorial(116)}};
    constexpr const char* kPlaces[] = {"burger", "bbq", "seafood", "steak-house"};
    for (const auto& [level, key] : lessons) {
        Guide::Reach(level);
        // Reach stores the keys of all lessons, so this one is deleted after it and before the
        // level is entered. StartLevel would not do here: it calls Reach again and puts the key
        // back.
        Prefs::DeleteKey(key);
        EnterLevel(guide.game, level);
        // EnterLevel has just set the restaurant. Its numbers start at 1, so 1 gives "burger" and
        // 4 "steak-house".
        FollowLesson(guide, kPlaces[Setting::IDRestaurant - 1]);
    }
    // These wait for a level's condition, or for a mishap.
    guide.StartLevel(30);
    // The panel is made active first, because the loop sets its steps through
    // TutorialHC::Instance.
    LevelController::Current()->Tutorial->SetActive(true);
    for (const int step : {burger_step::kBurntPatty, burger_step::kBurntSausage, burger_step::kNoBurning,
                           burger_step::kNoWaste, burger_step::kNoAngryCustomer}) {
        TutorialHC::Instance->SetStep(step);
        guide.Show(fmt::format("hint-burger-{}", step));
    }
}

void MapHints(Guide& guide) {
    const std::pair<int, const char*> lessons[] = {{5, keys::kTutorialUpgrade},
                                                   {Setting::LevBossterNofire, keys::kUnlockNofire},
                                                   {Setting::LevBossterTimer, keys::kUnlockTimer},
                                                   {Setting::LevBossterPrice, keys::kUnlockPrice},
                                                   {16, keys::kUnlockCupcakeMap}};
    SetRanks(kBurgerRestaurant, 1);
    for (const auto& [level, key] : lessons) {
        Guide::Reach(level);
        // Reach has stored the lesson's key and the map's again, so they are deleted in every
        // round, after it. LoadMap is used because GoToMap would call Reach once more and tap
        // popups away.
        for (const char* each : {key, keys::kTutorialMap, keys::kCupcakeReceiveTime}) Prefs::DeleteKey(each);
        guide.LoadMap();
        FollowLesson(guide, "map");
        guide.game.Wait(5);
    }
    guide.GoToMap(1);
    UIMapHandle::Instance->OnShowTutorial(map_step::kLevelButton);
    FollowLesson(guide, "map");
    guide.game.Wait(5);
}

}  // namespace

// Gets four things into one picture of each kitchen: food left on too long, food still cooking, a
// machine at work and a bar full of customers. The table names the stations for this, and the best
// kitchens repeat a restaurant at rank 3.
void Kitchens(Guide& guide) {
    const struct {
        const char* name;
        int restaurant, level, rank, burning, cooking, machine;
    } kitchens[] = {
        {"burger", kBurgerRestaurant, 30, 1, burger_station::kPatties, burger_station::kSausages,
         burger_station::kFryer},
        {"burger-best", kBurgerRestaurant, 30, 3, burger_station::kSausages, burger_station::kPatties,
         burger_station::kFryer},
        {"bbq", kBbqRestaurant, 70, 1, bbq_station::kMeat, bbq_station::kShrimp, bbq_station::kCheese},
        {"bbq-best", kBbqRestaurant, 70, 3, bbq_station::kShrimp, bbq_station::kMeat, bbq_station::kCheese},
        {"seafood", kSeafoodRestaurant, 110, 2, seafood_station::kFish, seafood_station::kLobster,
         seafood_station::kCheese},
        {"steak-house", kSteakHouseRestaurant, 150, 2, steak_station::kSteak, steak_station::kChicken,
         steak_station::kCake},
    };
    constexpr double kBurntAfterSeconds = 19;
    Prefs::SetInt(keys::kOpenCupcake, 1);
    for (const auto& kitchen : kitchens) {
        // Ranks go in before the level starts, so that the kitchen is set up with them.
        SetRanks(kitchen.restaurant, kitchen.rank);
        guide.StartLevel(kitchen.level);
        TapStations(guide, {kitchen.burning});
        guide.game.Wait(kBurntAfterSeconds);
        // The first food has had 19 seconds; up to 14 more are allowed for four orders. The result
        // is not checked, so a bar that fills slowly is shown as it is.
        guide.game.RunUntil([&] { return IsBarFull(guide.game.State()); }, 14);
        // Started last, so that only 2.5 seconds later these are still busy while the first food
        // is long done.
        TapStations(guide, {kitchen.machine, kitchen.cooking});
        guide.Show(fmt::format("kitchen-{}", kitchen.name), 2.5);
    }
}

void Level(Guide& guide) {
    Guide::Reach(26);
    // StartLevel would wait until the kitchen is open, and the goal is shown before that.
    EnterLevel(guide.game, 26);
    guide.Show("level-goal", 2);
    guide.StartLevel(22);
    guide.TapAndShow("hud/pause", "pause");
    guide.TapAndShow("pause/quit", "pause-quit");

    guide.StartLevel(22);
    // With none in stock, a tap on the booster opens its offer instead of using it. The stock is
    // set back to 3 afterwards because Reach does not touch it.
    GameTestData::boostShoeTestSpeed = 0;
    guide.TapAndShow("booster/speed", "offer-booster");
    GameTestData::boostShoeTestSpeed = 3;

    StartLevelWith(guide, LEVEL_TYPE::NONE);
    ShowOffer(guide, "offer-customers");
    GameTestData::boostNeedMoreTestTime = 0;
    StartLevelWith(guide, LEVEL_TYPE::NONE, true);
    ShowOffer(guide, "offer-seconds");
    Results(guide);
}

void Hints(Guide& guide) {
    LevelHints(guide);
    MapHints(guide);
}

}  // namespace driver::tour
