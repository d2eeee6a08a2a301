/*
 * Plays the burger and barbecue kitchens and checks what their pans and machines do as seconds
 * pass: cooking, warning, burning, refilling, pausing and boosting. A test that needs an upgrade
 * sets it before it loads a level without customers, then sends the chef with Do and reads the
 * clock behind a station or pan slot. Do returns when her queue of taps is empty, not when food is
 * ready, so the cooking has to be waited for separately.
 */
#include "engine/ui/image.h"
#include "kitchen_fixture.h"

namespace dunelark {
namespace {

using namespace burger_station;
using ClockTest = KitchenTest;

std::string PictureOf(const Ref<Object>& object) {
    return object->Get<engine::Image>()->sprite.Name();
}

TEST_F(ClockTest, APattyCooksWarnsBurnsAndCostsThreeCoinsToClear) {
    StartEmptyKitchen(kFullBurgerMenu);
    Setting::Current_Coins = 10;
    Do({kPatties, kPatties});
    const ClockManage& slot = Slot(kBurgerPan, 0);
    // isNull is false while a slot is empty, so this shows that the second patty went nowhere.
    EXPECT_FALSE(Slot(kBurgerPan, 1).isNull) << "a first-level pan has one slot";

    // The waits add up to 3.8, 4.2, 11.3 and 11.7 s, just before and after the patty is done and
    // the dial turns to its warning. The food's picture does not change with that warning.
    const struct {
        double after;
        const char *food, *dial;
    } stages[] = {{3.8, "meat1", "clock1_full"},
                  {0.4, "meat2", "clock2_full"},
                  {7.1, "meat2", "clock2_full"},
                  {0.4, "meat2", "clock4_full"}};
    for (const auto& stage : stages) {
        Wait(stage.after);
        EXPECT_EQ(slot.ImgProduct->sprite.Name(), stage.food);
        EXPECT_EQ(slot.ImgClockFull->sprite.Name(), stage.dial);
    }
    EXPECT_FALSE(Setting::isItemFire);
    // This makes 14.2 s, just past the 4 s of cooking and the 10 s until burning.
    Wait(2.5);
    EXPECT_TRUE(Setting::isItemFire && slot.Burn && slot.burnSmoke->IsActive());

    Do({kPatties});
    EXPECT_EQ(slot.ImgProduct->sprite.Name(), "meat3") << "burnt food blocks its slot";
    // The tap on the pan clears the slot, puts nothing in her hand and takes the coins from 10 to
    // 7.
    Do({kBurgerPan});
    EXPECT_FALSE(Chef().isHandLeft() || slot.isNull || slot.ImgProduct->IsActive());
    EXPECT_EQ(Setting::Current_Coins, 7);
}

TEST_F(ClockTest, TheOlderOfTwoIsTakenFirstAndATapClearsOneBurntSlot) {
    Setting::BBQPanMeat_up = 2;
    StartEmptyKitchen(kFullBbqMenu);
    constexpr int kTray = bbq_station::kMeat, kGrill = bbq_station::kMeatGrill;
    Do({kTray, kTray});
    WaitUntil([&] { return Slot(kGrill, 1).isComplete; });
    // Slot 0 was filled first, so both pieces are done by now. The tap takes slot 0's and the tray
    // refills it, which leaves the older piece in slot 1 for the next round.
    Do({kGrill, kTray});
    EXPECT_FALSE(Slot(kGrill, 0).isComplete);
    WaitUntilReady(kGrill);
    Do({kGrill, kTray});
    EXPECT_TRUE(Slot(kGrill, 0).isComplete) << "this time the second slot's was the older";

    WaitUntil([&] { return Slot(kGrill, 0).isDone && Slot(kGrill, 1).isDone; });
    // She still carries the two good pieces: clearing burnt food needs no free hand.
    Do({kGrill});
    EXPECT_FALSE(Slot(kGrill, 0).isDone);
    EXPECT_TRUE(Slot(kGrill, 1).isDone);
}

TEST_F(ClockTest, BoostersChangeTheCookTimeAndAPauseHoldsIt) {
    StartEmptyKitchen(kFullBurgerMenu);
    const auto secondsToCook = [&](const std::function<void()>& meanwhile) {
        Do({kPatties});
        const double start = SecondsRun();
        meanwhile();
        WaitUntilReady(kBurgerPan);
        const double seconds = SecondsRun() - start;
        // Empties the pan and her hand, so that each measurement starts alike.
        Do({kBurgerPan, kBin});
        return seconds;
    };
    const auto pause = [&] {
        Setting::OnPauseGame();
        Wait(3);
        Setting::UnPauseGame();
    };
    // 4 s of cooking and 3 s of pause.
    EXPECT_NEAR(secondsToCook(pause), 7, 0.1);
    Setting::isNoTimer = true;
    EXPECT_NEAR(secondsToCook([] {}), 2, 0.1);
    Setting::TimeBoostCook = 0.5f;
    EXPECT_NEAR(secondsToCook(Setting::UsingBoostCook), 0.5, 0.1);
    // The boost of the run before still holds, and so does isNoTimer; halving as well would give
    // 0.25 s.
    EXPECT_NEAR(secondsToCook([] {}), 0.5, 0.1) << "fast cook is not halved";
}

TEST_F(ClockTest, UnderTheNoBurnCoversFoodWaits) {
    Setting::isNofire = true;
    StartEmptyKitchen(kFullBurgerMenu);
    Do({kPatties});
    // Without the cover the patty would burn after 14 s.
    Wait(30);
    EXPECT_EQ(SpriteOf("station/10/cover"), "Burger/nofire_right1");
    Do({kBurgerPan});
    EXPECT_TRUE(Chef().isHandLeft());
    EXPECT_FALSE(Setting::isItemFire);
}

TEST_F(ClockTest, ABeerTakenDuringARefillIsDrawnEmpty) {
    Setting::BBQMachineBeer_Up = 2;
    StartEmptyKitchen(kFullBbqMenu);
    const ClockManage& tap = *StationAt(bbq_station::kBeerMachine)._clock;
    WaitUntilReady(bbq_station::kBeerMachine);
    EXPECT_FALSE(tap.FriedFood[2]->IsActive());

    // The first beer leaves mug 1 full; the second empties it although the refill is still
    // running.
    Do({bbq_station::kBeerCups});
    EXPECT_EQ(PictureOf(tap.FriedFood[1]), "beer_full_1");
    Do({bbq_station::kBeerCups});
    EXPECT_EQ(InHands(), Hands(BbqDish::kBeer, BbqDish::kBeer));
    EXPECT_EQ(PictureOf(tap.FriedFood[1]), "beer_null_1");
    WaitUntilReady(bbq_station::kBeerMachine);
    EXPECT_THAT(tap.LstCoffee, testing::ElementsAre(1, 1, 0));
}

TEST_F(ClockTest, TheBestSoupPotStillFillsTwoBowls) {
    Setting::BBQPotSoup_Up = 3;
    StartEmptyKitchen(kFullBbqMenu);
    Do({bbq_station::kSoupPot});
    WaitUntilReady(bbq_station::kSoupPot);
    EXPECT_THAT(StationAt(bbq_station::kSoupPot)._clock->LstCoffee, testing::ElementsAre(1, 1, 0));
}

TEST_F(ClockTest, EachPortionOfFriesNeedsTheFryerAgain) {
    StartEmptyKitchen(kFullBurgerMenu);
    Do({kFryer, kFries});
    EXPECT_FALSE(Chef().isHandLeft() || Shows("station/6/stand/picture/icon"));
    WaitUntilReady(kFryer);
    EXPECT_TRUE(Shows("station/6/stand/picture/icon"));
    Do({kFries, kFries});
    EXPECT_EQ(InHands(), Hands(BurgerDish::kFries, -1));
    WaitUntilReady(kFryer);
}

TEST_F(ClockTest, ATapOnAStoppedBeerMachineStartsItEvenWithoutAFullMug) {
    StartEmptyKitchen(kFullBbqMenu);
    ClockManage& tap = *StationAt(bbq_station::kBeerMachine)._clock;
    tap.SetActive(false);
    Do({bbq_station::kBeerMachine});
    EXPECT_TRUE(tap.IsActive());
    EXPECT_FALSE(Chef().isHandLeft());
}

}  // namespace
}  // namespace dunelark
