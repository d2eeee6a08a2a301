/*
 * Checks what the end of a level does to the player's wallet: the coins and gems a win pays and
 * the heart a loss takes. The tests start a level through the shared fixture, end it with a forced
 * result, and then leave the result screen in different ways. Payments are compared with a reading
 * taken just before the end, while hearts are compared with fixed counts that assume a bar of five
 * unless the test sets its own.
 */
#include "level/game_win.h"
#include "level_fixture.h"

namespace dunelark {
namespace {

constexpr int kMilestoneLevel = 25;

TEST(Milestones, PayWhatTheTableSays) {
    std::map<int, int> paid;
    for (int level = 1; level <= 150; ++level) {
        // Levels that pay nothing stay out of the map, so comparing whole maps also catches a
        // payment at a level that is not listed.
        if (const int gems = GameWin::MilestoneGems(level)) paid[level] = gems;
    }
    std::map<int, int> expected{{25, 2}, {30, 3}, {65, 2}, {70, 3}, {105, 2}, {110, 3}, {145, 2}, {150, 3}};
    for (const int level : {15, 20, 40, 45, 50, 55, 60, 75, 80, 85, 90, 95, 100, 120, 125, 130, 135, 140})
        expected[level] = 1;
    EXPECT_EQ(paid, expected);
}

TEST_F(LevelPlay, StarsOnlyRiseAndGemsArePaidOnce) {
    struct Win {
        int coins, stars, gems;
    };
    // The milestone pays 2 gems, and so do the first three stars.
    for (const Win win : {Win{29, 2, 2}, Win{10, 2, 0}, Win{30, 3, 2}, Win{99, 3, 0}}) {
        // The same level is replayed, so the stars saved by one win are the baseline of the next.
        // 29 coins save two stars, 10 coins cannot lower them, and 30 coins add the third star
        // with its own 2 gems.
        StartLevel(kMilestoneLevel);
        const int coins = Wallet::GetCoin(), gems = Wallet::GetGem();
        WinWith(win.coins);
        WaitFor("win/continue");
        EXPECT_EQ(Prefs::GetInt(keys::Stars(kMilestoneLevel)), win.stars) << win.coins;
        EXPECT_EQ(Wallet::GetCoin() - coins, win.coins);
        EXPECT_EQ(Wallet::GetGem() - gems, win.gems) << win.coins;
    }
}

class LeavingTheWin : public LevelPlay, public testing::WithParamInterface<const char*> {};

TEST_P(LeavingTheWin, PaysInFullAndOnce) {
    const std::string_view way = GetParam();
    StartLevel(kMilestoneLevel);
    Prefs::DeleteKey(keys::kTutorialUpgrade);
    const int coins = Wallet::GetCoin(), gems = Wallet::GetGem();
    WinWith(40);
    Wait(0.8);
    // Nothing has been paid 0.8 seconds into the win, so each way of leaving below interrupts a
    // payment that is still to come.
    ASSERT_EQ(Wallet::GetCoin(), coins);

    if (way == "upgrade") Tap("win/upgrade");
    if (way == "suspend") Suspend();
    if (way == "video") {
        WaitAndTap("win/watch");
        Tap("win/continue");
    }
    const auto expectPaid = [&] {
        // The video doubles the 40 coins but not the gems, which stay at 2 for the milestone and 2
        // for the third star.
        EXPECT_EQ(Wallet::GetCoin() - coins, way == "video" ? 80 : 40);
        EXPECT_EQ(Wallet::GetGem() - gems, 4);
    };
    // The full sum must be there at once, even while still suspended. The second check, four
    // seconds later, catches a payment made twice.
    expectPaid();
    if (way == "suspend") Resume();
    Wait(4);
    expectPaid();
}

INSTANTIATE_TEST_SUITE_P(Level, LeavingTheWin, testing::Values("upgrade", "suspend", "video"));

TEST_F(LevelPlay, ALevelWonInDebtPaysNothing) {
    StartLevel(kLikeLevel);
    const int coins = Wallet::GetCoin();
    // The likes meet the first star while the takings are -6, so the payout has to stop at zero
    // instead of drawing on the wallet.
    Setting::Current_Likes = Setting::STAR1;
    WinWith(-6);
    WaitFor("win/continue");
    EXPECT_EQ(Wallet::GetCoin(), coins);
    EXPECT_EQ(TextOf("win/coins"), "+0");
}

TEST_F(LevelPlay, AHeartIsHeldOnlyWhileTheLevelIsAtStake) {
    StartLevel(kNoWasteLevel);
    Suspend();
    EXPECT_EQ(Wallet::GetHeart(), 4);
    Resume();
    EXPECT_EQ(Wallet::GetHeart(), 5);

    // The loss arrives on real time, while the game is away.
    Setting::isUsedChanceBoost = true;
    ThrowSomethingAway();
    WaitForDecision();
    Suspend();
    Wait(5);
    EXPECT_EQ(Wallet::GetHeart(), 4);
    Resume();
    WaitFor("lose/back");
    EXPECT_EQ(Wallet::GetHeart(), 4);
    // The lost level has already cost its heart, so another suspension must not hold back a second
    // one.
    Suspend();
    EXPECT_EQ(Wallet::GetHeart(), 4);
}

TEST_F(LevelPlay, ComingBackToTheLossFromTheUpgradesTakesNoSecondHeart) {
    StartLevel(kCustomerLevel);
    Lose();
    Tap("lose/upgrade");
    WaitAndTap("upgrade/close");
    WaitFor("lose/back");
    EXPECT_EQ(Wallet::GetHeart(), 4);
    Tap("lose/back");
    WaitForScene(GameTestConstan::id_map);
    EXPECT_EQ(Wallet::GetHeart(), 4);
}

TEST_F(LevelPlay, ReplayingWithoutHeartsTakesGemsOrHalfAnHour) {
    Wallet::SetHeart(1);
    Wallet::SetGem(5);
    StartLevel(kTimeLevel);
    Lose();
    Tap("lose/replay");
    WaitAndTap("confirm/yes");
    WaitForPlay();
    EXPECT_EQ(Wallet::GetGem(), 0);
    EXPECT_EQ(Wallet::GetHeart(), 1);

    Lose();
    const engine::DateTime stamp = *Prefs::GetDate(keys::kTimeHeartBar);
    // Seventy minutes hold two full half hours, yet the replay moves the stamp by one only. The
    // other 40 minutes still count towards later hearts.
    Skip(70 * 60);
    Tap("lose/replay");
    WaitForPlay();
    EXPECT_EQ(Wallet::GetHeart(), 1);
    EXPECT_NEAR(*Prefs::GetDate(keys::kTimeHeartBar) - stamp, 30 * 60, 0.01);
}

}  // namespace
}  // namespace dunelark
