/*
 * Follows the patience bar of a customer at the bar: how its level sets colour, clip and mood, how
 * dishes and boosts refill it, and what happens once it is empty. The tests write the level
 * straight into `timeTemp`, as a share of `times`, and mostly let frames pass so that the customer
 * reacts by itself. Levels fall with time, so expected values are either bounds or are read before
 * another frame runs.
 */
#include "core/keys.h"
#include "customer_fixture.h"
#include "engine/animation/rig.h"
#include "engine/ui/image.h"

namespace dunelark {
namespace {

constexpr int kLikeLevel = 8;

TEST_F(Customers, PatienceSetsTheMoodAndOnlyARefillMendsIt) {
    OpenEmptyBar(kLikeLevel);
    const auto customer = Arrived();
    HeartTimeLest& bar = *customer->StatusObj->TimeLest;
    // One customer goes through these steps in order, so each starts from the mood the last one
    // left. The colour changes between 0.52 and 0.49 and again between 0.30 and 0.24. At 0.90
    // colour and clip recover, but `isSad` stays set and the heart stays away.
    const struct {
        float patience;
        const char* colour;
        const char* clip;
        bool sad, angry, hasLike;
    } steps[] = {
        {0.52f, "patience-green", "idle", false, false, true}, {0.49f, "patience-yellow", "sad", true, false, false},
        {0.24f, "patience-red", "angry", false, true, false},  {0.30f, "patience-yellow", "sad", true, false, false},
        {0.90f, "patience-green", "idle", true, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.patience);
        SetPatience(*customer, step.patience);
        EXPECT_EQ(bar.TimeBar->sprite.Name(), step.colour);
        EXPECT_EQ(customer->armature->CurrentClip(), step.clip);
        EXPECT_EQ(std::tuple(customer->isSad, customer->isAngry, !customer->isPlusHeart, bar._heart->IsActive()),
                  std::tuple(step.sad, step.angry, step.hasLike, step.hasLike));
    }
    // Unlike a higher level written into the bar, the boost also clears the mood and brings the
    // heart back. 100 is more than the bar has room for, so it stops at full.
    bar.AddTimesBoost(100);
    EXPECT_FLOAT_EQ(bar.timeTemp, bar.times);
    EXPECT_FALSE(customer->isSad || customer->isPlusHeart);
    EXPECT_TRUE(bar._heart->IsActive());
}

TEST_F(Customers, OneWhoRunsOutOfPatienceCountsAsAngryOnlyAtTheExit) {
    OpenEmptyBar();
    const auto customer = Arrived(kTwiceOrder);
    // A minute of pause must cost next to no patience.
    Setting::OnPauseGame();
    Wait(60);
    Setting::UnPauseGame();
    EXPECT_GT(State().customers.at(0).patience, 0.99f);

    // This serves the first of two orders, 20 coins' worth. Patience ends before the second is
    // served, so the customer leaves without paying and the coins stay at 0.
    GiveAll(*customer);
    SetPatience(*customer, 0);
    EXPECT_EQ(customer->MoveTarget, Target::DONTSERVE);
    EXPECT_EQ(Setting::CountPointNull, 0);
    Wait(4);
    EXPECT_FALSE(Setting::isHungry || customer->StatusPopup->IsActive());
    EXPECT_EQ(Setting::LstCustomerCreate.size(), 1U);
    // Hunger is recorded when the customer is gone, between 4 and 5 seconds after it turned away,
    // and not when the bar ran out.
    Wait(1);
    EXPECT_TRUE(Setting::isHungry);
    EXPECT_TRUE(Setting::LstCustomerCreate.empty());
    EXPECT_EQ(Setting::Current_Coins, 0);
}

TEST_F(Customers, AServedDishRefillsFifteenSecondsOfPatienceAndNoMoreThanAFullBar) {
    OpenEmptyBar();
    const auto customer = Arrived(kTwiceOrder);
    HeartTimeLest& bar = *customer->StatusObj->TimeLest;
    // `timeTemp` is in seconds, so the share that a dish gives back depends on the length of the
    // bar. From 1.0 there is no room and the level must stay at 1.
    const float fifteenSeconds = 15 / bar.times;
    for (const float patience : {0.2f, 0.5f, 0.9f, 1.0f}) {
        SCOPED_TRACE(patience);
        bar.timeTemp = patience * bar.times;
        bar.AddTimes(15);
        EXPECT_FLOAT_EQ(bar.timeTemp / bar.times, std::min(1.0f, patience + fifteenSeconds));
    }
    Wait(0.1);
    EXPECT_LE(State().customers.at(0).patience, 1);
}

TEST_F(Customers, ThePatienceOutfitLengthensEveryCustomersBarByItsShare) {
    OpenEmptyBar();
    // The bonus is stored under the name of its kind, and a customer's bar gets its length by the
    // time it is at the bar, so both settings are written before each arrival. A bonus of 50 makes
    // the bar 1.5 times as long; the same 50 under another kind changes nothing.
    for (const auto& [kind, bonus, length] : {std::tuple{keys::kOutfitPatience, 50, 1.5f},
                                              {keys::kOutfitPatience, 0, 1.0f},
                                              {keys::kOutfitTips, 50, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << kind << " " << bonus);
        engine::Prefs::SetString(keys::kOutfitBonusKind, kind);
        engine::Prefs::SetInt(kind, bonus);
        const auto customer = Arrived();
        EXPECT_FLOAT_EQ(customer->StatusObj->TimeLest->times, length * Setting::TIME_CUS);
    }
}

}  // namespace
}  // namespace dunelark
