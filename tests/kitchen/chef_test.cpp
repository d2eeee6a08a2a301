/*
 * Checks how the chef walks between the two sides of a kitchen, what her hands take, join and give
 * up, and how pauses, a win or idleness affect her. Tests open an empty kitchen and then either
 * tap stations and step the time themselves, to look at her mid-walk, or use Do and Fry, after
 * which the result is checked at once. InHands gives the dish ids of the left and right hand, in
 * that order. An item not yet made into a dish has the same id as an empty hand, so some tests
 * look at isHandLeft or the item's kind as well.
 */
#include "engine/animation/rig.h"
#include "kitchen_fixture.h"

namespace dunelark {
namespace {

using namespace burger_station;
using ChefTest = KitchenTest;

TEST_F(ChefTest, TapsAreDoneInOrderAndAChangeOfSideCostsOneWalk) {
    StartEmptyKitchen(kFullBurgerMenu);
    Tap(NameOf(kSnacks));
    EXPECT_EQ(InHands(), Hands(BurgerDish::kSnack, -1)) << "she starts on the right side";

    // Sausages and cupcakes are both on the left side and share one walk, while the patties need
    // another back. A walk takes about a second: at 0.8 all three taps are still queued, at 1.1
    // only the patties are left.
    for (const int station : {kSausages, kCupcakes, kPatties}) Tap(NameOf(station));
    Wait(0.8);
    EXPECT_EQ(TapQueue::Size(), 3U);
    Wait(0.3);
    EXPECT_EQ(InHands(), Hands(BurgerDish::kSnack, BurgerDish::kCupcake));
    // isNull turns true here once a pan has been filled: first the hotdog pan, and the burger pan
    // only after the walk back.
    EXPECT_TRUE(Slot(kHotdogPan, 0).isNull);
    EXPECT_FALSE(Slot(kBurgerPan, 0).isNull);
    Wait(1);
    EXPECT_TRUE(Slot(kBurgerPan, 0).isNull);
    EXPECT_EQ(Chef().object().position, CharacterObject::rightPos);
}

TEST_F(ChefTest, TheSpeedBoosterAndTheOutfitBothShortenAWalk) {
    Prefs::SetString(keys::kOutfitBonusKind, keys::kOutfitSpeed);
    Prefs::SetFloat(keys::kOutfitSpeed, 20);
    StartEmptyKitchen(kFullBurgerMenu);
    Setting::_boostSpeed = 50;
    Setting::UsingBoostSpeed();

    const double start = SecondsRun();
    Do({kCupcakes});
    // The two bonuses add up: 20 and 50 percent off a walk of about one second leave 0.3. Applied
    // one after the other they would leave 0.4, outside the tolerance.
    EXPECT_NEAR(SecondsRun() - start, 0.3, 0.05);
}

TEST_F(ChefTest, ResumingMidWalkLeavesOneWalkAndOneArrival) {
    StartEmptyKitchen(kFullBurgerMenu);
    Tap(NameOf(kCupcakes));
    Tap(NameOf(kSnacks));
    Wait(0.5);
    Setting::OnPauseGame();
    Setting::UnPauseGame();

    // Ends 1.7 seconds after the first tap, enough for one walk but not two. A second walk started
    // by the resume could bring the snack too early.
    Wait(1.2);
    EXPECT_EQ(InHands(), Hands(BurgerDish::kCupcake, -1)) << "the snack is still a walk away";
    WaitForChef();
    EXPECT_EQ(InHands(), Hands(BurgerDish::kCupcake, BurgerDish::kSnack));

    // Forces a walk while the queue is empty; arriving must then change nothing in her hands.
    Chef().StartActionMoveCharacter();
    Wait(1.2);
    EXPECT_EQ(InHands(), Hands(BurgerDish::kCupcake, BurgerDish::kSnack)) << "an arrival with nothing queued";
}

TEST_F(ChefTest, AWalkArrivesDuringAPauseButTheNextOneWaits) {
    StartEmptyKitchen(kFullBurgerMenu);
    Tap(NameOf(kCupcakes));
    Tap(NameOf(kSnacks));
    Setting::OnPauseGame();
    Wait(3);
    // The walk under way ends and its tap is served despite the pause, but three seconds are not
    // enough to start the next.
    EXPECT_EQ(InHands(), Hands(BurgerDish::kCupcake, -1));
    Setting::UnPauseGame();
    WaitForChef();
    EXPECT_EQ(Chef().idfoodR(), BurgerDish::kSnack);
}

TEST_F(ChefTest, ATapWithoutASideIsUsedUpWhereSheStands) {
    StartEmptyKitchen(kFullBurgerMenu);
    const Vec2 start = Chef().object().position;
    // The tap leaves the queue at once, without a walk, so it can't block the taps behind it.
    TapQueue::Add(0, TypePosChar::MICROWAVE);
    EXPECT_EQ(TapQueue::Size(), 0U);
    Wait(1);
    EXPECT_EQ(Chef().object().position, start);
}

TEST_F(ChefTest, AToppingGoesOnTheFirstItemThatTakesIt) {
    StartEmptyKitchen(kFullBurgerMenu);
    Do({kBurgerBuns});
    EXPECT_FALSE(Chef().isHandLeft()) << "a bun is never taken alone";
    Fry(kPatties, kBurgerPan);
    Do({kLettuce, kHotdogBuns});
    // The ids can't tell the loose patty from an empty hand, but the patty is still there: the
    // buns below make a burger of it and of the second one.
    EXPECT_EQ(InHands(), Hands(-1, -1)) << "a loose patty takes only its own bun";

    Fry(kPatties, kBurgerPan);
    // The left patty gets the first bun and the lettuce. It has no use for another bun, so that
    // one goes to the right patty.
    Do({kBurgerBuns, kLettuce, kBurgerBuns});
    EXPECT_EQ(InHands(), Hands(BurgerDish::kBurgerLettuce, BurgerDish::kBurger));
    // The first tomato completes the left burger, which leaves the second to the right one.
    Do({kTomato, kTomato});
    EXPECT_EQ(InHands(), Hands(BurgerDish::kBurgerFull, BurgerDish::kBurgerTomato));
}

TEST_F(ChefTest, WithFullHandsSheWarnsAndLeavesThingsWhereTheyAre) {
    StartEmptyKitchen(kFullBurgerMenu);
    // The patty goes into the pan, not into a hand, so it is the two snacks that fill both hands,
    // and without a warning.
    Do({kPatties, kSnacks, kSnacks});
    WaitUntilReady(kBurgerPan);
    EXPECT_FALSE(Shows("hands-full"));
    Do({kBurgerPan, kCoffeeMachine});

    EXPECT_TRUE(Shows("hands-full"));
    // A refused tap must not use anything up: the patty stays done in its pan and the cup stays
    // full.
    EXPECT_TRUE(Slot(kBurgerPan, 0).isComplete);
    EXPECT_TRUE(StationAt(kCoffeeMachine)._clock->HasFullCup());
    Wait(2);
    EXPECT_FALSE(Shows("hands-full"));
}

TEST_F(ChefTest, TheBinTakesTheLeftItemAndTheRightOneMovesOver) {
    StartEmptyKitchen(kFullBurgerMenu);
    // Starts with coins to spend, so that the fee of 3 shows as 7.
    Setting::Current_Coins = 10;
    Do({kBin});
    EXPECT_FALSE(Setting::isItemRecebin) << "empty hands cost nothing";

    Do({kCupcakes, kSnacks, kBin});
    EXPECT_EQ(InHands(), Hands(BurgerDish::kSnack, -1));
    // The picture has to move along with the item, not just the id.
    EXPECT_EQ(SpriteOf("hand/left/load/food"), "Burger/Up1/snack");
    EXPECT_FALSE(Shows("hand/right"));
    EXPECT_EQ(TextOf("penalty"), "-3");
    EXPECT_EQ(Setting::Current_Coins, 7);
    EXPECT_TRUE(Setting::isItemRecebin);
}

TEST_F(ChefTest, ACounterTakesAWholeDishRightHandFirstAndGivesItBackUnfinished) {
    StartEmptyKitchen(kFullBurgerMenu);
    Do({kCupcakes});
    Fry(kPatties, kBurgerPan);
    // The right hand is tried first, but its patty is loose and can't be parked, so the cupcake
    // goes from the left.
    Do("counter/0");
    EXPECT_EQ(Chef().Holding(Hand::Left).kind, TypeFood::BURGER) << "the cupcake is parked, and the patty moves over";
    Do("counter/1");
    EXPECT_TRUE(Chef().isHandLeft()) << "a loose patty cannot be parked";

    Do({kBurgerBuns, kLettuce, kSnacks});
    // Both hands now hold whole dishes, so the right one's snack is parked and the burger stays.
    Do("counter/1");
    EXPECT_EQ(InHands(), Hands(BurgerDish::kBurgerLettuce, -1));
    // This counter still has the cupcake, which comes back into the free right hand. The bin then
    // takes the burger from the left, and the cupcake moves over.
    Do("counter/0");
    Do({kBin});
    EXPECT_EQ(InHands(), Hands(BurgerDish::kCupcake, -1));

    Fry(kPatties, kBurgerPan);
    Do({kBurgerBuns, kLettuce});
    // The first tap parks the unfinished burger and the second takes it back. The tomato must
    // still complete it, so its toppings have to survive the stay.
    Do("counter/0");
    Do("counter/0");
    Do({kLettuce, kTomato});
    EXPECT_EQ(InHands(), Hands(BurgerDish::kCupcake, BurgerDish::kBurgerFull));
}

TEST_F(ChefTest, AtTheBbqALooseItemKeepsItsKindWhenItChangesHands) {
    StartEmptyKitchen(kFullBbqMenu);
    Do({bbq_station::kCheese});
    Fry(bbq_station::kShrimp, bbq_station::kShrimpGrill);
    // The bin takes the cheese and the shrimp moves to the left hand. Corn does nothing for
    // shrimp, though it makes a dish of loose meat; had the move lost the kind, the lemon could
    // not give a shrimp dish.
    Do({bbq_station::kBin, bbq_station::kCorn});
    EXPECT_EQ(InHands(), Hands(0, 0));
    Do({bbq_station::kLemon});
    EXPECT_EQ(InHands(), Hands(BbqDish::kShrimpLemon, 0));
    EXPECT_EQ(SpriteOf("hand/left/load/dishes"), "bbq/bbqfood/BBQMeat7_1_1");
}

// Each kitchen has its own id for an empty hand, which a loose item shares; a script reads them apart, and alike.
TEST_F(ChefTest, TheDriverTellsAnEmptyHandFromALooseItemInEveryKitchen) {
    constexpr int kEmpty = driver::GameState::kEmptyHand, kLoose = driver::GameState::kNoDishYet;
    namespace bbq = bbq_station;
    namespace sea = seafood_station;
    namespace steak = steak_station;
    // Steps build on each other: each starts with the hands as the step before left them, and only
    // a new kitchen empties them.
    struct Step {
        std::vector<int> taps;
        int left;  // what the driver then tells of the left hand
    };
    const struct {
        int level;
        std::vector<Step> steps;
    } kitchens[] = {
        {kFullBurgerMenu, {{{kPatties, kWait, kBurgerPan, kBurgerPan}, kLoose}, {{kBurgerBuns}, BurgerDish::kBurger}}},
        {kFullBbqMenu,
         {{{bbq::kMeat, kWait, bbq::kMeatGrill, bbq::kMeatGrill}, kLoose}, {{bbq::kCorn}, BbqDish::kMeat}}},
        {kFullSeafoodMenu, {{{sea::kFish, kWait, sea::kFishPan, sea::kFishPan}, SeafoodDish::kFish}}},
        {kFullSteakMenu,
         {{{steak::kSteak, kWait, steak::kSteakOven, steak::kSteakOven}, kLoose},
          {{steak::kAsparagus, steak::kAsparagus}, SteakDish::kSteakAsparagus}}},
    };
    for (const auto& [level, steps] : kitchens) {
        // Adds the level to a failure's message, as the same checks run for each kitchen.
        SCOPED_TRACE(level);
        StartEmptyKitchen(level);
        EXPECT_EQ(State().hands, (std::array{kEmpty, kEmpty}));
        for (const auto& [taps, left] : steps) {
            Cook(taps);
            EXPECT_EQ(State().hands, (std::array{left, kEmpty}));
        }
    }
}

TEST_F(ChefTest, AWinEndsHerWalkAndSheKeepsCheering) {
    StartEmptyKitchen(kFullBurgerMenu);
    Tap(NameOf(kCupcakes));
    Wait(0.5);
    Chef().CharHappy();
    const Vec2 where = Chef().object().position;
    // Resuming normally carries on an interrupted walk, as tested above. After a win it must not,
    // and 1.5 seconds would be long enough for her to arrive and take the cupcake.
    Setting::OnPauseGame();
    Setting::UnPauseGame();
    Wait(1.5);
    EXPECT_EQ(Chef().object().position, where);
    EXPECT_EQ(Chef().armature->CurrentClip(), "game-win");
    EXPECT_FALSE(Chef().isHandLeft());
}

TEST_F(ChefTest, LeftAloneSheWaitsAndWhenSadSheGoes) {
    StartEmptyKitchen(kFullBurgerMenu);
    // Held here because the shared Instance is empty once she has gone, and she is still asked
    // whether she is active.
    const Ref<CharacterObject> chef = Chef();
    chef->StartRoutine(chef->CharIdle());
    // The waits add up: idle at 2.9 seconds, waiting at 3.1, and idle again at 5.5.
    for (const auto& [seconds, clip] : {std::pair{2.9, "idle"}, {0.2, "waiting"}, {2.4, "idle"}}) {
        Wait(seconds);
        EXPECT_EQ(chef->armature->CurrentClip(), clip);
    }
    chef->CharWaitSad();
    EXPECT_EQ(chef->armature->CurrentClip(), "sad");
    Wait(2.4);
    EXPECT_FALSE(chef->IsActive() || CharacterObject::Instance);
}

}  // namespace
}  // namespace dunelark
