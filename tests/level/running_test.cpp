/*
 * Drives levels while they are running and checks their clock, their flow of customers, the goal
 * bar and the pay for combos. Much of the level's state sits in static members of Setting, which
 * the tests read after letting time pass, or overwrite to reach a case without playing up to it.
 * Each test therefore starts or loads its level first and changes that state only afterwards.
 */
#include <limits>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/game_play.h"
#include "level/top_bar.h"
#include "level_fixture.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

TEST_F(LevelPlay, APauseCostsNoTimeAndItsSwitchesAreKept) {
    StartLevel(kTimeLevel);
    Wait(5.5);
    Tap("hud/pause");
    WaitAndTap("pause/music");
    Wait(20);
    // The level has 30 seconds. Of the 5.5 played, five whole ones are gone, and the 20 spent in
    // the pause must not count.
    EXPECT_EQ(Setting::CUS_NUM, 25);
    Tap("pause/continue");
    EXPECT_FALSE(IsSounding("music/kitchen"));
    EXPECT_EQ(Prefs::GetInt(keys::kMusicVol, 1), 0);

    // This brings the time played to 29.5 seconds, just short of the end. The next 1.5 seconds
    // cross it.
    Wait(24);
    EXPECT_FALSE(LevelController::IsDeciding());
    Wait(1.5);
    EXPECT_TRUE(ShowsText("Time Up!"));
    EXPECT_EQ(TimesHeard("ticking"), 1);
}

TEST_F(LevelPlay, AReplayFromAFullBarIsFreeAndStartsClean) {
    StartLevel(kTimeLevel);
    Wait(20);
    // Makes sure that the first run has left customers behind, or the zero after the replay would
    // prove nothing.
    ASSERT_EQ(Setting::CountPointNull, 4);
    Tap("hud/pause");
    WaitAndTap("pause/replay");
    WaitUntil([&] { return Shows("goal-banner"); });
    // Read as soon as the banner is up, before play can change the fresh values.
    EXPECT_EQ(Setting::CUS_NUM, 30);
    EXPECT_EQ(Setting::CountPointNull, 0);
    EXPECT_EQ(Wallet::GetHeart(), 5);
    EXPECT_EQ(Play(Skill::Expert).outcome, Outcome::Won);
}

TEST_F(LevelPlay, QuittingCostsOneHeartAndStopsTheLevel) {
    StartLevel(kTimeLevel);
    Wait(3);
    Tap("hud/pause");
    WaitAndTap("pause/quit");
    WaitAndTap("confirm/no");
    // Declining leads back to the pause menu, from where quitting must still work.
    WaitAndTap("pause/quit");
    WaitAndTap("confirm/yes");
    const int seconds = Setting::CUS_NUM;
    // Longer than one tick of the clock, so a level that was still running would show a lower
    // number.
    Wait(1.3);
    EXPECT_EQ(Setting::CUS_NUM, seconds);
    EXPECT_THAT(Setting::LstCustomerCreate, testing::IsEmpty());
    // Leaving the game during the exit must not take a second heart on top of the one that
    // quitting costs.
    Suspend();
    EXPECT_EQ(Wallet::GetHeart(), 4);
    Resume();
    WaitForScene(GameTestConstan::id_map);
    EXPECT_EQ(Wallet::GetHeart(), 4);
}

TEST_F(LevelPlay, OrdersWrapToTheSecondAndALevelEndsThoughItsBudgetWasOverdrawn) {
    StartLevel(kCustomerLevel);
    GamePlay& level = *GamePlay::Existing();
    Frame();
    Setting::Max_Cus = 3;
    std::vector<int> orders{level.CountCusTus};
    // Customers are forced in until the level's budget is below zero. With a maximum of 3 the
    // order runs 1, 2, 3 and then goes back to 2, not to 1.
    while (level.CusNum_Level >= 0) {
        level.CreateCustomer();
        orders.push_back(level.CountCusTus);
    }
    EXPECT_THAT(orders, testing::ElementsAre(1, 2, 3, 2));
    Wait(1.2);
    EXPECT_TRUE(ShowsText("Close"));
    IdleUntil("offer/close");
}

TEST_F(LevelPlay, TheFirstLessonGetsItsSecondCustomerAndNoThird) {
    LoadLevel(1);
    WaitForCustomerAtBar();
    ASSERT_TRUE(TutorialHC::InLesson());
    // Both rounds expect 2: freeing the place at the bar lets the second customer in, and freeing
    // it again brings no third.
    for (const int order : {2, 2}) {
        Wait(10);
        LevelController::Current()->barPosObjects.front().islock = false;
        Wait(1);
        EXPECT_EQ(LevelController::Current()->CountCusTus, order);
    }
}

// The second level opens with a rush: its set-up lets one customer in and the first frame of play another.
TEST_F(LevelPlay, OnlyTheSecondLevelOpensWithTwoCustomersAtOnce) {
    for (const auto& [level, customers] : {std::pair{kTimeLevel, 2}, {kCustomerLevel, 1}}) {
        StartLevel(level);
        Wait(0.5);
        EXPECT_EQ(Setting::CountPointNull, customers) << level;
        EXPECT_EQ(State().customers.size(), std::size_t(customers)) << level;
    }
}

TEST_F(LevelPlay, TheGoalBarFillsMostlyUpToTheFirstStar) {
    StartLevel(kCustomerLevel);
    TopBar& bar = *TopBar::instance;
    struct Reading {
        int coins;
        float fill;
        int stars;
        const char* text;
    };
    // The first star sits at 0.79 of the bar, so 5 of 10 coins fill half of that, 0.395. The text
    // goes on naming the first star's threshold after it is passed, more coins than the third star
    // needs stop at a full bar, and a debt reads as zero.
    for (const Reading reading :
         {Reading{5, 0.395f, 0, "5/10"}, Reading{10, 0.79f, 1, "10/10"}, Reading{29, 0.98f, 2, "29/10"},
          Reading{45, 1, 3, "45/10"}, Reading{-3, 0, 0, "0/10"}}) {
        Setting::Current_Coins = reading.coins;
        bar.updateProgressCoin();
        EXPECT_NEAR(bar.imgCoin->fillAmount, reading.fill, 0.001);
        EXPECT_EQ(std::ranges::count(bar.imgStars, "star", [](const auto& star) { return star->sprite.Name(); }),
                  reading.stars);
        EXPECT_EQ(bar.txtCoins->GetText(), reading.text);
    }
    // Thresholds that the data sets as far apart as an int allows: the first is met at once, the second half way.
    Setting::STAR1 = std::numeric_limits<int>::min();
    // The distance between these thresholds does not fit into an int, so the fill must not be
    // worked out by int subtraction. Zero coins lie midway between them, hence the mean of the two
    // fills.
    Setting::STAR2 = Setting::STAR3 = std::numeric_limits<int>::max();
    Setting::Current_Coins = 0;
    bar.updateProgressCoin();
    EXPECT_NEAR(bar.imgCoin->fillAmount, (TopBar::kStarFills[0] + TopBar::kStarFills[1]) / 2, 0.001);
}

TEST_F(LevelPlay, ACombosLengthSetsItsPay) {
    StartLevel(kCustomerLevel);
    for (const auto& [steps, pay] : {std::pair{2, 0}, {3, 5}, {4, 8}, {5, 12}}) {
        Setting::Current_Coins = Setting::Coins_Combo = 0;
        for (int step = 0; step < steps; ++step) {
            // One second less than the combo allows keeps the chain alive, and nothing may be paid
            // while it can still grow.
            Wait(Setting::Time_Combo - 1);
            EXPECT_EQ(Setting::Current_Coins, 0);
            TopBar::instance->UpdateClockCombo(*LevelController::Current()->LstCustomer, false);
        }
        // The longest combo is paid at once because it cannot grow. A shorter one is paid when its
        // time runs out, and two steps earn nothing.
        Wait(steps == TopBar::kLongestCombo ? 0.1 : Setting::Time_Combo + 0.1);
        EXPECT_EQ(Setting::Current_Coins, pay);
        EXPECT_EQ(Setting::Coins_Combo, pay);
    }
}

}  // namespace
}  // namespace dunelark
