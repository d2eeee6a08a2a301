/*
 * Measures what each booster changes by timing walks and cooking in a running level, and checks
 * that stock falls only when a booster takes effect. Two helpers time a walk between stations and
 * the cooking of a patty, so a test can compare the boosted time with the ordinary one. Stocks
 * live in GameTestData and active boosters in Setting, both static, and each stock starts at 3
 * unless a test changes it.
 */
#include "kitchen/clock_manage.h"
#include "kitchen/tap_queue.h"
#include "level/level_cast.h"
#include "level_fixture.h"

namespace dunelark {
namespace {

class Boosters : public LevelPlay {
protected:
    // From the far side of the kitchen, with a cupcake, to a patty on the pan.
    double SecondsToCross() {
        Tap("station/4");
        // The walk to the starting station must be over before the clock starts, or it would be
        // counted too.
        WaitUntil([] { return TapQueue::Size() == 0; });
        const double start = SecondsRun();
        Tap("station/9");
        WaitUntil([] { return TapQueue::Size() == 0; });
        return SecondsRun() - start;
    }
    double SecondsToCook() {
        Tap("station/9");
        WaitUntil([] { return bool(Patty()); });
        const double start = SecondsRun();
        // Keeps hold of the clock found above, so the patty timed to its end is the one that was
        // started.
        WaitUntil([patty = Patty()] { return patty->isComplete; });
        return SecondsRun() - start;
    }
    static Ref<ClockManage> Patty() {
        for (const Ref<ClockManage>& clock : RunningClocks()) {
            if (clock->TypeFoodClock == ClockType::BURGER) return clock;
        }
        // An empty reference means no patty is cooking yet, which is what SecondsToCook polls for.
        return {};
    }
};

TEST_F(Boosters, SpeedHalvesTheWalkAndWorksOnce) {
    StartLevel(kCustomerLevel);
    const double walking = SecondsToCross();
    // Looked up once, so the second tap lands on the same spot whatever the first did to the
    // button.
    const Vec2 button = *TapPoint("booster/speed");
    Tap(button);
    Tap(button);
    EXPECT_NEAR(SecondsToCross(), walking / 2, 0.15);
    EXPECT_EQ(GameTestData::boostShoeTestSpeed, 2);
}

TEST_F(Boosters, PatienceIsSpentOnlyOnSomeoneWhoWaits) {
    StartLevel(kCustomerLevel);
    Tap("booster/patience");
    EXPECT_EQ(GameTestData::boostTestPatience, 3);

    for (const int left : {2, 1}) {
        // Long enough for patience to fall below half, so the refill to above 0.95 is plain to
        // see.
        Wait(25);
        ASSERT_LT(State().customers.front().patience, 0.5f);
        Tap("booster/patience");
        EXPECT_GT(State().customers.front().patience, 0.95f);
        EXPECT_EQ(GameTestData::boostTestPatience, left);
    }
}

TEST_F(Boosters, FastCookLastsUntilTheLevelIsReplayed) {
    StartLevel(kCustomerLevel);
    Tap("booster/fast-cook");
    EXPECT_NEAR(SecondsToCook(), Setting::TimeBoostCook, 0.1);
    EXPECT_EQ(GameTestData::boostTestFastCook, 2);

    Tap("hud/pause");
    WaitAndTap("pause/replay");
    WaitForPlay();
    EXPECT_NEAR(SecondsToCook(), 4, 0.1);
}

TEST_F(Boosters, ThoseChosenBeforeTheLevelActAndEndWithIt) {
    SkipTutorials();
    LoadLevel(kNoBurnLevel);
    // Set between loading and play, as if chosen beforehand; each then costs one from stock, 3 to
    // 2.
    Setting::isNofire = Setting::isNoTimer = Setting::isNoPrice = true;
    WaitForPlay();
    for (const BoosterStock& stock :
         {GameTestData::boostTestNoFire, GameTestData::boostTestTimer, GameTestData::boostTestPrice}) {
        EXPECT_EQ(stock, 2) << stock.key;
    }
    EXPECT_NEAR(SecondsToCook(), 2, 0.1);
    Wait(15);
    EXPECT_FALSE(Setting::isItemFire);

    ASSERT_EQ(Play(Skill::Expert).outcome, Outcome::Won);
    EXPECT_GE(State().coins, 3 * 20);
    WaitAndTap("win/continue");
    EXPECT_FALSE(Setting::isNofire || Setting::isNoTimer || Setting::isNoPrice);
}

TEST_F(Boosters, ALockedOneOnlySaysWhenItOpens) {
    SkipTutorials();
    // Comes after SkipTutorials, so that speed alone counts as still locked.
    Prefs::DeleteKey(keys::kTutorialSpeed);
    LoadLevel(kTimeLevel);
    WaitAndTap("booster/speed");
    EXPECT_TRUE(ShowsText("Unlocks at level 4"));
    EXPECT_EQ(GameTestData::boostShoeTestSpeed, 3);
    Wait(2);
    EXPECT_FALSE(ShowsText("Unlocks at level 4"));
}

TEST_F(Boosters, OneThatHasRunOutIsBoughtAndUsedAtOnce) {
    GameTestData::boostShoeTestSpeed = 0;
    GameTestData::boostTestPatience = 0;
    StartLevel(kCustomerLevel);
    // One use costs a third of the price, rounded down, plus one. Ending at 0 gems proves that
    // exactly this was charged.
    Wallet::SetGem(Setting::PriceSpeed / 3 + 1);

    Tap("booster/speed");
    EXPECT_TRUE(State().paused);
    WaitAndTap("booster-offer/buy");
    EXPECT_TRUE(Setting::isSpeedBoost);
    EXPECT_EQ(Wallet::GetGem(), 0);
    EXPECT_EQ(GameTestData::boostShoeTestSpeed, 0);

    // Patience cannot be spent until someone is waiting.
    WaitForCustomerAtBar();
    Tap("booster/patience");
    WaitFor("booster-offer/watch");
    const Vec2 watch = *TapPoint("booster-offer/watch");
    Tap(watch);
    Tap(watch);
    Wait(0.5);
    // Two taps on the watch button still count as one use.
    EXPECT_EQ(Setting::Count_Pacitence, 1);
    EXPECT_FALSE(State().paused);
}

}  // namespace
}  // namespace dunelark
