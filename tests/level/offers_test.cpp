/*
 * Tests the offers that can rescue a level about to be lost: a second chance after a broken
 * condition, more customers, and more time. A level first enters a deciding stage, then shows an
 * offer, and accepting or closing it leads back to play or to the result. The tests drive this
 * through taps and, where timing matters, by setting the static Setting fields and calling
 * LevelController directly. Stock, gems and hearts show whether a rescue was paid for exactly
 * once.
 */
#include "level/rescue_offer.h"
#include "level/ui_game_play_handle.h"
#include "level_fixture.h"

namespace dunelark {
namespace {

class BrokenCondition : public LevelPlay, public testing::WithParamInterface<int> {
protected:
    // The anger level needs no action: waiting is enough for a customer to leave angry.
    void Break() {
        if (GetParam() == kNoWasteLevel) ThrowSomethingAway();
        if (GetParam() == kNoBurnLevel) {
            Tap("station/10");  // clears what burnt before
            Tap("station/9");
        }
        WaitForDecision();
    }
};

TEST_P(BrokenCondition, IsForgivenOnce) {
    StartLevel(GetParam());
    Break();
    WaitAndTap("offer/accept");
    Wait(0.5);
    EXPECT_FALSE(State().paused);
    EXPECT_FALSE(LevelController::IsDeciding());
    EXPECT_EQ(GameTestData::boost2ndChance, 2);
    EXPECT_EQ(Wallet::GetHeart(), 5);

    Break();
    // The chance is already used, so the loss must follow without another offer: stock stays at 2
    // and a heart goes.
    WaitFor("lose/replay", 5);
    EXPECT_EQ(GameTestData::boost2ndChance, 2);
    EXPECT_EQ(Wallet::GetHeart(), 4);
    EXPECT_EQ(TimesHeard("error"), 2);
}

TEST_P(BrokenCondition, LosesTheLevelWhenTheChanceIsRefusedAndAReplayHasItAgain) {
    StartLevel(GetParam());
    Break();
    WaitAndTap("offer/close");
    WaitFor("lose/replay");
    EXPECT_TRUE(std::ranges::any_of(Ui(), [](const auto& item) { return item.sprite == "level/mark-broken"; }));

    Tap("lose/replay");
    WaitForPlay();
    Break();
    WaitFor("offer/accept", 5);
    // Still 4: the first loss took a heart, and the replay has so far only reached its offer.
    EXPECT_EQ(Wallet::GetHeart(), 4);
}

INSTANTIATE_TEST_SUITE_P(Level, BrokenCondition, testing::Values(kNoAngerLevel, kNoBurnLevel, kNoWasteLevel));

TEST_F(LevelPlay, ButtonsDoNothingWhileTheLevelIsBeingDecided) {
    StartLevel(kNoWasteLevel);
    // Read while the buttons are in the open, since TapPoint is dereferenced and they may be
    // covered later.
    const std::vector<Vec2> buttons{*TapPoint("hud/pause"), *TapPoint("booster/speed"), *TapPoint("hud/gems")};
    const auto tapAll = [&] {
        for (const Vec2 button : buttons) Tap(button);
        EXPECT_FALSE(Setting::isPauseGame);
        EXPECT_FALSE(Setting::isSpeedBoost);
    };
    ThrowSomethingAway();
    WaitForDecision();
    tapAll();
    WaitAndTap("offer/accept");

    // The win's cheer is the one stretch that nothing covers.
    Setting::Current_Coins = Setting::STAR1;
    // Takings at STAR1 make this a win. isGamewin turns true before the win screen appears, and
    // the taps fall in between.
    LevelController::Current()->EndGame();
    WaitUntil([] { return Setting::isGamewin; });
    tapAll();
    WaitFor("win/continue");
}

TEST_F(LevelPlay, AConditionBrokenOnTheLastTickStillEndsInTimeUp) {
    StartLevel(kTimedNoWasteLevel);
    WaitUntil([] { return Setting::CUS_NUM == 1; }, 40);
    // Brings the clock to the very end of its last second, so that the condition breaks as CUS_NUM
    // runs out. The assertion below confirms that it reached 0.
    for (int tick = 0; tick < 9; ++tick) LevelController::Current()->CountDownTimer();
    Setting::isItemRecebin = true;
    WaitAndTap("offer/accept");
    ASSERT_EQ(Setting::CUS_NUM, 0);
    // Forgiving the broken condition does not give back time, so the second offer has to follow.
    WaitUntil([&] { return Shows("more-time"); }, 7);
}

TEST_F(LevelPlay, ThreeMoreCustomersCanSaveALevelAnyNumberOfTimes) {
    StartLevel(kCustomerLevel);
    for (int rescue = 1; rescue <= 2; ++rescue) {
        IdleUntil("offer/accept");
        Tap("offer/accept");
        // Of the three customers added, one has come in and two are still to come.
        EXPECT_EQ(State().customers.size(), 1U);
        EXPECT_EQ(LevelController::Current()->CusNum_Level, 2);
        EXPECT_EQ(GameTestData::boostNeedMoreTestCus, 3 - rescue);
        Wait(1);
    }
    EXPECT_EQ(Play(Skill::Expert).outcome, Outcome::Won);
    EXPECT_EQ(State().dishes, 3);
    EXPECT_EQ(Prefs::GetInt(keys::AchievementScore("Type1")), 2);
}

TEST_F(LevelPlay, ExtraTimeFillsAllFourPlacesWhateverTimeUpInterrupted) {
    StartLevel(kTimeLevel);
    // Someone is still walking in when the customers are sent off.
    WaitForDecision();
    Wait(2.5);
    Setting::CUS_NUM = 30;
    // Brings in a newcomer during time-up; CUS_NUM is raised for this call alone and then put back
    // to 0.
    LevelController::Current()->CreateCustomer();
    Setting::CUS_NUM = 0;

    WaitAndTap("offer/accept");
    EXPECT_EQ(Setting::CUS_NUM, 30);
    Wait(22);
    // Checked before all_of, which would also be true for an empty list. Four customers, each with
    // a slot, show that the interrupted newcomer left no place taken.
    EXPECT_EQ(State().customers.size(), 4U);
    EXPECT_TRUE(std::ranges::all_of(State().customers, [](const auto& each) { return each.slot.has_value(); }));
    EXPECT_EQ(Setting::CountPointNull, 4);
    EXPECT_TRUE(CanTap("station/9"));
    EXPECT_EQ(Prefs::GetInt(keys::AchievementScore("Type2")), 1);
}

TEST_F(LevelPlay, WithoutStockARescueCostsGemsOrAVideoAndIsGivenOnce) {
    GameTestData::boostNeedMoreTestCus = 0;
    StartLevel(kCustomerLevel);
    const int price = Setting::Price3Customer / 3 + 1;
    Wallet::SetGem(price);

    for (const char* button : {"offer/buy", "offer/watch"}) {
        IdleUntil(button);
        EXPECT_FALSE(Shows("offer/accept"));
        // Both points are read before the first tap, because that tap may take the offer away.
        const Vec2 point = *TapPoint(button), close = *TapPoint("offer/close");
        // The second tap must not buy again, and the tap on close must not turn the rescue into a
        // loss.
        for (const Vec2 hasty : {point, point, close}) Tap(hasty);
        Wait(1);
        EXPECT_EQ(Wallet::GetGem(), 0) << button;
        EXPECT_EQ(State().customers.size(), 1U) << button;
        EXPECT_FALSE(Setting::isGameLose) << button;
    }
    EXPECT_EQ(GameTestData::boostNeedMoreTestCus, 0);
}

TEST_F(LevelPlay, RefusingARescueWinsOnlyWhenItWasOfferedForAStar) {
    for (const bool forStar : {false, true}) {
        StartLevel(kCustomerLevel);
        NeedBuyCus& offer = *UIGamePlayHandle::Instance->needBuyCus;
        // STAR marks a level that has already earned a star, so refusing still wins. Otherwise the
        // offer keeps its own type and refusing loses.
        offer.ShowNeedCus(forStar ? NEED_BOOST_TYPE::STAR : offer.type);
        WaitAndTap("offer/close");
        WaitFor(forStar ? "win/continue" : "lose/back");
    }
}

TEST_F(LevelPlay, AClosingShopReopensOnlyAnOfferThatWasShown) {
    StartLevel(kTimeLevel);
    UIGamePlayHandle& hub = *UIGamePlayHandle::Instance;
    WaitForDecision();
    ASSERT_TRUE(Setting::isNeedTimer);
    // The need for time is already set, but no offer has been on screen yet, so there is nothing
    // to reopen.
    EXPECT_FALSE(hub.ReopenPendingOffer());

    WaitFor("offer/close");
    // Hides the offer without answering it, so it stays pending. Closing it by its button below
    // answers it, and nothing is left to reopen.
    hub.needBuyTimes->SetActive(false);
    EXPECT_TRUE(hub.ReopenPendingOffer());
    WaitAndTap("offer/close");
    WaitFor("lose/back");
    EXPECT_FALSE(hub.ReopenPendingOffer());
}

}  // namespace
}  // namespace dunelark
