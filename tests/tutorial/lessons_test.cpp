/*
 * Plays the kitchen's lessons by following the hand from hint to hint, then compares the steps
 * shown, the dishes served and the mark left in the save. The table-driven tests repeat each row
 * for three kinds of pupil, while the single tests look at one hint's timing, counting or look.
 * The save's keys and the static game settings are shared state, so a test prepares both before
 * the part of play that reads them. Where a single lesson is wanted, SkipTutorials comes first and
 * the deletion of that lesson's key second, since the reverse order would leave the lesson marked
 * as learnt.
 */
#include "core/game_test_data.h"
#include "customers/customer_object.h"
#include "engine/animation/rig.h"
#include "hint_fixture.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/station.h"
#include "kitchen/tap_queue.h"
#include "level/level_controller.h"
#include "services/user_data_sync_task.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

// One row of the table: taps is the whole list of steps that Follow must report, in order, and
// dishesServed stays 0 for a lesson that ends without a serving.
struct Lesson {
    int level;
    std::string key, value;  // an empty value stands for the number 1
    Steps taps;
    int dishesServed = 0;
};

// The BBQ's serving lessons write their keys past the record of what goes to the server.
bool IsKeptOnTheDevice(int level) {
    // The array holds no level twice, so a count of 1 means that the level is listed. Levels 37
    // and 39 lie between listed ones but are not listed, so their keys must go to the server.
    return std::ranges::count(std::array{31, 33, 35, 41, 43}, level) == 1;
}

// A step that appears twice running, as in {36, 36}, is reported for two taps. The key also forms
// the test's name, so it must be unique here and made of characters that GoogleTest accepts in a
// name.
const Lesson kLessons[] = {
    {1, "TutorialHC", "OK", {2, 19, 5, 56, 6, 9, 54, 55, 56, 57, 22}, 4},
    {3, "Tutorial3", "Ok", {15, 58, 28, 29, 31, 59, 31}, 2},
    {4, "TutorialSpeed", "", {38}},
    {5, "TutorialPatience", "", {17}},
    {6, "TutorialFastcook", "", {42}},
    {7, "Tutorial7", "Ok", {36, 36}},
    {9, "Tutorial9", "Ok", {37, 37}},
    {12, "TutorialKetchup", "Ok", {27, 28, 29, 34, 31}, 1},
    {18, "TutorialLectuce", "Ok", {52, 54, 55, 32, 31}, 1},
    {21, "Tutorial21", "Ok", {35, 35, 61}},
    {25, "TutorialTomato", "Ok", {52, 54, 55, 32, 33, 31}, 1},
    {31, "Tutorial31", "OK", {0, 2, 3, 6}, 1},
    {33, "Tutorial33", "OK", {7, 9, 10, 6}, 1},
    {35, "Tutorial35", "OK", {0, 2, 3, 4, 6}, 1},
    {37, "Tutorial37", "Ok", {12, 12}},
    {39, "Tutorial39", "Ok", {13, 13}},
    {41, "Tutorial41", "OK", {0, 2, 3, 5, 6}, 1},
    {43, "Tutorial43", "OK", {7, 9, 11, 6}, 1},
    {75, "Tutorial75", "Ok", {13}},
    {76, "Tutorial76", "Ok", {14}},
    {115, "Tutorial115", "Ok", {15}},
    {116, "Tutorial116", "Ok", {16}},
    {13, "IsFinish1", "Ok", {47}},
    {14, "IsFinish2", "Ok", {48}},
    {11, "IsFinish3", "Ok", {49}},
};

// GoogleTest finds this by argument-dependent lookup and prints the key in place of the raw bytes
// of the struct.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.key;
}

class Lessons : public HintTest, public testing::WithParamInterface<std::tuple<Lesson, Pupil>> {};

TEST_P(Lessons, AreLearntByFollowingTheHandAndNeverGivenAgain) {
    const Lesson& lesson = std::get<Lesson>(GetParam());
    SeatPupil(std::get<Pupil>(GetParam()));
    SkipTutorials();
    Prefs::DeleteKey(lesson.key);
    // An entry left from before would satisfy the check on the sync record below without the
    // lesson having written anything.
    UserDataSyncTask::DataNeedSync.erase(lesson.key);
    // The returning pupil breaks off halfway and starts again. Level 1 has 11 taps, so 5 are
    // followed here; a lesson of one tap gives 1 / 2 = 0, so it is only seen and then left.
    if (pupil == Pupil::Returning) {
        EarlierLaunch([&] {
            LoadLevel(lesson.level);
            Follow(lesson.taps.size() / 2);
            Wait(3);
        });
        // Half a lesson must leave no mark, or the full list of taps expected below could not be
        // shown again from its first step.
        EXPECT_FALSE(Prefs::HasKey(lesson.key));
    }

    LoadLevel(lesson.level);
    EXPECT_EQ(Follow(), lesson.taps);
    EXPECT_EQ(Setting::Current_Dishes, lesson.dishesServed);
    EXPECT_EQ(Prefs::GetString(lesson.key), lesson.value);
    // A key holds either text or a number, and reading it as the other kind gives the default.
    // "Ok" therefore reads as 0 here, and a stored 1 reads as the empty string above.
    EXPECT_EQ(Prefs::GetInt(lesson.key), lesson.value.empty() ? 1 : 0);
    EXPECT_TRUE(keys::TypeOf(lesson.key)) << "the save's repair does not know the mark";
    EXPECT_EQ(UserDataSyncTask::DataNeedSync.contains(lesson.key), !IsKeptOnTheDevice(lesson.level));
    // The restless pupil also plays the level to its end, to show that a disturbed lesson leaves
    // it winnable. Restaurants with an id above kBbqRestaurant are left out.
    if (pupil == Pupil::Restless && Setting::IDRestaurant <= kBbqRestaurant) {
        EXPECT_EQ(Play(driver::Skill::Expert).outcome, driver::Outcome::Won);
    }

    LoadLevel(lesson.level);
    // Step is also empty while a level is still loading, so the absence of a hint means something
    // only once play has begun.
    WaitForPlay();
    EXPECT_FALSE(Step());
}

INSTANTIATE_TEST_SUITE_P(All, Lessons,
                         testing::Combine(testing::ValuesIn(kLessons),
                                          testing::Values(Pupil::Calm, Pupil::Restless, Pupil::Returning)),
                         [](const auto& each) {
                             return std::get<Lesson>(each.param).key + NameOf(std::get<Pupil>(each.param));
                         });

// The tray is tapped to fill the pan, the pan's clock is watched until it is about to burn, and
// step is the one hint expected after that.
struct Burn {
    const char* name;
    int tray, pan, step;
};

void PrintTo(const Burn& burn, std::ostream* out) {
    *out << burn.name;
}

class FirstBurn : public HintTest, public testing::WithParamInterface<std::tuple<Burn, Pupil>> {};

// The chef is caught on her way to the bar, and the recipe bar's button is let go while the hint shows.
TEST_P(FirstBurn, HoldsTheGameUntilThePanIsCleared) {
    const Burn& burn = std::get<Burn>(GetParam());
    SeatPupil(std::get<Pupil>(GetParam()));
    SkipTutorials();
    Prefs::DeleteKey(keys::kTutorialItemBurn);
    Prefs::DeleteKey(keys::kInstructionDishTutorial);
    LoadLevel(30);
    WaitForPlay();
    Tap("station/" + std::to_string(burn.tray));
    const ClockManage& pan = *StationAt(burn.pan)._clock;
    // The clock runs through the cooking time and then the burning time, so the pan burns at their
    // sum. Stopping 0.15 short leaves just enough time to send the chef walking before that
    // happens.
    WaitUntil([&] { return pan.time > pan.TimeCook + pan.TimeBurnt - 0.15f; });
    Tap(burn.pan == burger_station::kBurgerPan ? "station/7" : "station/20");
    // A hold of 1 outlasts the 0.15 that is left, so the pan burns while the button is down.
    Hold("recipe/hold", 1);
    ASSERT_TRUE(Setting::isOnPause && Step());

    EXPECT_EQ(Follow(), Steps{burn.step});
    EXPECT_EQ(Prefs::GetString(keys::kTutorialItemBurn), "ok");
    EXPECT_FALSE(Setting::isOnPause || pan.isDone);
    // The walk that the pause interrupted must still be finished, or its tap would stay in the
    // queue for good.
    WaitUntil([] { return TapQueue::Size() == 0; });
}

INSTANTIATE_TEST_SUITE_P(
    All, FirstBurn,
    testing::Combine(testing::Values(Burn{"Patty", burger_station::kPatties, burger_station::kBurgerPan, 11},
                                     Burn{"Sausage", burger_station::kSausages, burger_station::kHotdogPan, 18}),
                     testing::Values(Pupil::Calm, Pupil::Restless, Pupil::Returning)),
    [](const auto& each) { return std::get<Burn>(each.param).name + NameOf(std::get<Pupil>(each.param)); });

// The soda tap is queued first, and of the two taps on the target one is taken: 1 + 1 = 2 entries,
// where a target that acted twice would give 3. The lesson moves on only after the queue has
// emptied.
TEST_F(HintTest, ATargetActsOnceAndWaitsItsTurnBehindAnotherTap) {
    LoadLevel(1);
    WaitFor("hint/target");
    TapQueue::Add(0, TypePosChar::SODA);
    Tap("hint/target");
    Tap("hint/target");
    EXPECT_EQ(TapQueue::Size(), 2U);
    EXPECT_EQ(CharacterObject::Instance->CurrentIndexTouch, 0);
    WaitUntil([] { return TapQueue::Size() == 0; });
    EXPECT_EQ(Step(), burger_step::kFirstPattyCooks);
}

TEST_F(HintTest, TheChefOnACardSaysHerPieceAndThenWaits) {
    Prefs::DeleteKey("Tutorial7");
    LoadLevel(7);
    WaitFor("hint/ok");
    const Ref<engine::Rig> chef = engine::Scenes::Find("card/chef")->Get<engine::Rig>();
    EXPECT_EQ(chef->CurrentClip(), "say");
    Wait(3);
    EXPECT_EQ(chef->CurrentClip(), "idle");
}

// The first lesson's hint that asks to wait for a customer counts its showings up to three, and then no more.
TEST_F(HintTest, TheWaitForACustomerHintIsCountedUpToThree) {
    // Each pair is the stored count and the count after one more showing. A missing key counts as
    // 0 and becomes 1, 3 stays 3, and a larger number such as 7 is left alone, not cut down to 3.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 1}, {1, 2}, {2, 3}, {3, 3}, {7, 7}};
    for (const auto& [stored, counted] : cases) {
        SCOPED_TRACE(stored.value_or(-1));
        // The pass before has left its own count in the key, so the case without a stored value
        // needs it removed.
        Prefs::DeleteKey(keys::kTutorialHC22);
        if (stored) Prefs::SetInt(keys::kTutorialHC22, *stored);
        LoadLevel(1);
        WaitUntil([] { return Step() == burger_step::kAwaitCustomer; });
        EXPECT_EQ(Prefs::GetInt(keys::kTutorialHC22), counted);
    }
}

// A chef who reaches the first bar slot ends the lesson, which has not been learnt, so it comes again.
TEST_F(HintTest, ABoosterLessonLeftAtTheBarIsGivenAgain) {
    SkipTutorials();
    Prefs::DeleteKey(keys::kTutorialSpeed);
    LoadLevel(4);
    WaitUntil([] { return Step() == burger_step::kSpeedBooster; });
    TapQueue::Add(0, TypePosChar::BAR1);
    WaitUntil([] { return TapQueue::Size() == 0; });
    EXPECT_FALSE(Step());
    EXPECT_FALSE(Prefs::HasKey(keys::kTutorialSpeed));

    LoadLevel(4);
    // Waiting for any hint at all, and comparing afterwards, makes a wrong first hint fail the
    // test instead of being waited past.
    WaitUntil([] { return Step().has_value(); });
    EXPECT_EQ(Step(), burger_step::kSpeedBooster);
}

// Level 2 teaches nothing, and level 19 is of the one type whose rule is never explained.
TEST_F(HintTest, SomeLevelsNeverTeachOnAnEmptySave) {
    for (const int level : {2, 19}) {
        LoadLevel(level);
        WaitUntil([] { return Setting::isStartGame; });
        // A hint might come up a little after the start of play, so the check is not made at once.
        Wait(1);
        EXPECT_FALSE(Step()) << level;
    }
}

// Level 13 forbids burning.
TEST_F(HintTest, TheNoBurningRuleIsNotExplainedUnderTheNoBurnCovers) {
    for (const bool covered : {true, false}) {
        SkipTutorials();
        Prefs::DeleteKey(keys::IsFinish(1));
        // The covers are set before the level loads, because the choice whether to explain the
        // rule is made as the level starts.
        Setting::isNofire = covered;
        LoadLevel(13);
        WaitUntil([] { return Setting::isStartGame; });
        Wait(1);
        // Wrapping the step in std::optional gives both arms of the conditional a common type;
        // std::nullopt and a plain int have none.
        EXPECT_EQ(Step(), covered ? std::nullopt : std::optional(burger_step::kNoBurning)) << covered;
    }
}

// The two sizes are narrower and wider than each other's shape, 4:3 and 7:3, so the booster moves
// on the canvas. The hole in the shade and the target must both end within 1 unit of its new
// centre.
TEST_F(HintTest, ASpotlightFollowsAResizedWindow) {
    LoadLevel(4);
    WaitFor("hint/target");
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{1680, 720}}) {
        device.window().size = size;
        Wait(0.5);
        const Vec2 booster = engine::Scenes::Find("booster/speed")->CanvasRect().Centre();
        EXPECT_LT(engine::Distance(engine::Scenes::Find("stage/shade")->Get<engine::Image>()->hole->centre, booster),
                  1);
        EXPECT_LT(engine::Distance(engine::Scenes::Find("hint/target")->CanvasPosition(), booster), 1);
    }
    EXPECT_EQ(Follow(), Steps{burger_step::kSpeedBooster});
}

TEST_F(HintTest, ThePatienceLessonSpendsABoosterOnTwoAngryCustomers) {
    const auto patience = [this] {
        std::vector<float> shares;
        for (const driver::CustomerState& customer : State().customers) shares.push_back(customer.patience);
        return shares;
    };
    LoadLevel(5);
    WaitFor("hint/target");
    // The hint is left standing for a while, so the low patience checked below also shows that
    // both customers are still there and have not walked out.
    Wait(3);
    const int stock = GameTestData::boostTestPatience;
    EXPECT_THAT(patience(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::Le(0.26f))));
    Follow();
    Wait(1.5);
    // One booster must lift both customers, from at most 0.26 to above 0.5. The at call throws if
    // one of them has left, where plain indexing would be undefined.
    EXPECT_GT(patience().at(0), 0.5f);
    EXPECT_GT(patience().at(1), 0.5f);
    EXPECT_EQ(GameTestData::boostTestPatience.Get(), stock - 1);
}

// A save can come with none left, as after junk in its keys; the lesson must not turn into an offer.
TEST_F(HintTest, TheBoosterLessonsWorkWithAnEmptyStock) {
    // The stock is assigned through a const reference, so BoosterStock's assignment must remain
    // usable on a const object. The lambdas capture nothing, which lets them convert to function
    // pointers.
    const struct {
        int level;
        const BoosterStock& stock;
        bool (*isUsed)();
    } lessons[] = {
        {4, GameTestData::boostShoeTestSpeed, [] { return Setting::isSpeedBoost; }},
        {5, GameTestData::boostTestPatience, [] { return Setting::Count_Pacitence == 1; }},
        {6, GameTestData::boostTestFastCook, [] { return Setting::isUsingFaskcook; }},
    };
    for (const auto& lesson : lessons) {
        lesson.stock = 0;
        LoadLevel(lesson.level);
        Follow();
        Wait(1);
        EXPECT_TRUE(lesson.isUsed()) << "level " << lesson.level;
        EXPECT_FALSE(Shows("booster-offer/buy")) << "level " << lesson.level;
        EXPECT_FALSE(State().paused) << "level " << lesson.level;
        // The lesson's use is free when there is nothing to spend: the stock must stay at 0 and
        // not fall to -1.
        EXPECT_EQ(lesson.stock.Get(), 0) << "level " << lesson.level;
    }
}

TEST_F(HintTest, TheNoBurnCoversReachTheGrillsWhenTheLessonEnds) {
    LoadLevel(31);
    // The flag goes up after the level has loaded and before the lesson ends, so the covers have
    // to be held back by the lesson and put on at its close.
    Setting::isNofire = true;
    WaitFor("hint/target");
    EXPECT_FALSE(Shows("cover"));
    Follow();
    Wait(1);
    EXPECT_TRUE(Shows("cover"));
}

TEST_F(HintTest, TheRecipeBarAnswersAHoldAndThenATap) {
    // The bar rests at x = -285 and stands at -24 when fully out, so this one number tells how far
    // it has come.
    const auto place = [] { return engine::Scenes::Find("recipe/bar")->position.x; };
    SkipTutorials();
    Prefs::DeleteKey(keys::kInstructionDishTutorial);
    Setting::Sausage_Up = 3;
    LoadLevel(30);
    WaitForPlay();

    // A press of 0.3 is too short to count: it neither brings the bar out nor stores the key that
    // marks the hold as learnt.
    Hold("recipe/hold", 0.3);
    Wait(1);
    EXPECT_FALSE(CanTap("recipe/bar") || Prefs::HasKey(keys::kInstructionDishTutorial));

    Hold("recipe/hold", 1.2);
    // The place is read straight after the release, when the bar need not have reached -24, hence
    // the looser bound.
    EXPECT_GT(place(), -60);
    EXPECT_THAT(Ui(), testing::Contains(testing::Field(&driver::UiItem::sprite, "Burger/Up3/hd2")));
    Wait(1);
    EXPECT_EQ(place(), -285);
    EXPECT_EQ(Prefs::GetInt(keys::kInstructionDishTutorial), 1);

    Tap("recipe/bar");
    // A tap on the bar keeps it out without a finger on it: it is still at -24 after 2.3 and back
    // at rest by 2.3 + 0.9 = 3.2.
    Wait(2.3);
    EXPECT_EQ(place(), -24);
    Wait(0.9);
    EXPECT_EQ(place(), -285);
}

}  // namespace
}  // namespace dunelark
