/*
 * Plays whole visits, from the walk to a free slot through ordering and being served to paying and
 * leaving. One test serves by tapping the screen; the others mostly use the fixture's `Give` and
 * `GiveAll`, which put 10 coins a dish on the bill, so expected totals are 10 for each dish plus
 * any tip. A slot's `islock`, the list of created customers and the static counters in `Setting`
 * show whether a visit was closed properly. Payment, exit and a second order follow serving by a
 * delay, which is why the waits are so exact.
 */
#include <set>

#include "core/keys.h"
#include "customer_fixture.h"
#include "customers/click_coin.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/station.h"

namespace dunelark {
namespace {

using testing::ElementsAre;
using namespace BurgerDish;

TEST_F(Customers, OneIsServedByTapsPaysAndLeaves) {
    OpenEmptyBar();
    const auto customer = Arrived(kCupcakeOrder);
    EXPECT_THAT(State().customers.at(0).wants, ElementsAre(kCupcake));

    // With nothing prepared the order is refused, once. The same tap succeeds after the station
    // has been tapped.
    Tap("order/0");
    Wait(1.5);
    EXPECT_EQ(TimesHeard("refuse"), 1);
    Tap("station/4");
    Tap("order/0");
    Wait(1.5);
    EXPECT_EQ(Setting::Current_Coins, 0);
    // Payment falls between 1.5 and 1.7 seconds after serving and brings 3 coins beyond the bill.
    // The slot stays locked at that moment and is free half a second later.
    Wait(0.2);
    EXPECT_EQ(Setting::Current_Coins, customer->PriceFood + 3);
    EXPECT_EQ(Setting::CountPointNull, 0);
    EXPECT_TRUE(Level().barPosObjects[0].islock);

    Wait(0.5);
    EXPECT_FALSE(Level().barPosObjects[0].islock);
    EXPECT_TRUE(Shows("yummy") && Shows("coin"));
    WaitUntil([&] { return !customer->IsActive(); }, 5);
    EXPECT_TRUE(Setting::LstCustomerCreate.empty());
    EXPECT_FALSE(Setting::isHungry);
    EXPECT_FALSE(Shows("yummy"));
}

TEST_F(Customers, TheyTakeTheLowestFreeSlotAndOneWithoutASlotTriesAgain) {
    OpenEmptyBar();
    std::vector<Ref<CustomerObject>> all;
    // Five customers for four slots: the fifth has to wait.
    for (int count = 0; count < 5; ++count) all.push_back(Release());
    Wait(4.7);
    EXPECT_FALSE(all[3]->IsAtBar());
    Wait(0.2);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(StationAt(burger_station::kBars[slot]).ObjCustomerCurrent, all[slot]);

    // A pause while the fifth is waiting must neither give it a slot nor stop it from trying
    // again.
    Setting::OnPauseGame();
    Setting::UnPauseGame();
    Wait(6);
    EXPECT_FALSE(all[4]->IsAtBar());
    // Only the third slot becomes free, so the fifth customer must turn up at exactly that one.
    all[2]->ExitTimeLest(false);
    Wait(5);
    EXPECT_EQ(StationAt(burger_station::kBars[2]).ObjCustomerCurrent, all[4]);
    EXPECT_FLOAT_EQ(all[4]->object().position.x, 0);
}

TEST_F(Customers, PausesOnTheWayInNeitherDelayNorRepeatTheOrder) {
    OpenEmptyBar();
    const auto customer = Release(kTwiceOrder);
    // Running time adds up to 3 * 0.3 + 0.3 = 1.2 seconds, enough to reach the bar if the 0.9
    // seconds of pause are left out of the count and the walk resumes where it stopped.
    for (int pause = 0; pause < 3; ++pause) {
        Setting::OnPauseGame();
        Wait(0.3);
        Setting::UnPauseGame();
        Wait(0.3);
    }
    Wait(0.3);
    ASSERT_TRUE(customer->IsAtBar());
    Give(*customer, kCoffee);
    // An order placed a second time would bring the coffee back; after 3 seconds only the burger
    // may be left.
    Wait(3);
    EXPECT_THAT(customer->ProductID, ElementsAre(kBurger));
}

TEST_F(Customers, AnExtraOrderIsPaidWithTheFirst) {
    OpenEmptyBar();
    const auto customer = Arrived(kTwiceOrder);
    const StatusObject& bubble = *customer->StatusObj;
    EXPECT_TRUE(bubble.OrderNum->IsActive());
    Give(*customer, kCoffee);
    Wait(0.5);
    EXPECT_TRUE(bubble.plates[0].disk->IsActive());
    EXPECT_FALSE(bubble.plates[1].disk->IsActive());

    Give(*customer, kBurger);
    // Serving the last dish of the first order brings the same two dishes again instead of a
    // payment. The 20 coins stay on the bill, and the second order raises it to the 40 that is
    // paid in one go.
    Wait(1.7);
    EXPECT_THAT(customer->ProductID, ElementsAre(kCoffee, kBurger));
    EXPECT_EQ(bubble.txtOrderNum->GetText(), "1");
    EXPECT_EQ(Setting::Current_Coins, 0);
    GiveAll(*customer);
    Wait(1.7);
    EXPECT_EQ(Setting::Current_Coins, 40);
}

TEST_F(Customers, ATickLeftOverFromTheFirstOrderHidesNoPlateOfTheSecond) {
    OpenEmptyBar();
    const auto customer = Arrived(kTwiceOrder);
    GiveAll(*customer);
    // The suspension comes straight after serving, before the second order is out. Once the game
    // resumes, a late tick that still hid a plate would leave one of the new dishes without its
    // disk.
    Suspend();
    Wait(2);
    Resume();
    Wait(1);
    EXPECT_THAT(customer->LstIDFoodTemp, ElementsAre(kCoffee, kBurger));
    for (const auto& plate : customer->StatusObj->plates) EXPECT_TRUE(plate.disk->IsActive());
}

TEST_F(Customers, EachIsCountedOutOnceHoweverItsVisitEnds) {
    struct Ending {
        const char* name;
        int order, coins;
        std::function<void(CustomerObject&)> play;
    };
    // Dishes already served are paid for even if time runs out before or during payment. Between
    // two orders the first one's 20 coins are lost, and a bill of 0 must still let the customer
    // go.
    const Ending endings[] = {
        {"time is up as it pays", 1, 10,
         [&](CustomerObject& customer) {
             GiveAll(customer);
             // Waiting for `isPayment` makes the exit call land in the middle of paying, where a
             // second payment or a second exit could slip in.
             WaitUntil([&] { return customer.isPayment; });
             customer.ExitTimeLest(false);
         }},
        {"time is up before it pays", 1, 10,
         [](CustomerObject& customer) {
             GiveAll(customer);
             customer.PaymentEndTime();
         }},
        {"time is up between its orders", kTwiceOrder, 0,
         [](CustomerObject& customer) {
             GiveAll(customer);
             customer.PaymentEndTime();
         }},
        {"its bill is nothing", 1, 0,
         [](CustomerObject& customer) {
             GiveAll(customer);
             customer.PriceFood = 0;
         }},
    };
    OpenEmptyBar();
    // All endings share one level, and `CountPointNull` is not reset between them, so a visit that
    // is miscounted or keeps its slot also upsets the next.
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        Setting::Current_Coins = 0;
        const auto customer = Arrived(ending.order);
        ending.play(*customer);
        WaitUntil([&] { return !customer->IsActive(); }, 7);
        EXPECT_EQ(Setting::CountPointNull, 0);
        EXPECT_EQ(Setting::Current_Coins, ending.coins);
        EXPECT_FALSE(Level().barPosObjects[0].islock || Setting::isHungry);
    }
}

// Where the goal is not coins, waste may take the level's coins below 0, and what a customer pays counts from there.
TEST_F(Customers, TheyPayOnTopOfWhatWasteTookBelowZero) {
    constexpr int kDishesLevel = 10;
    OpenEmptyBar(kDishesLevel);
    // Each charge takes 3 coins, so four lead from 0 to -12. One dish at 10 then gives -2; a total
    // first raised to 0 would end at 10.
    for (int waste = 0; waste < 4; ++waste) ChargeForWaste();
    ASSERT_EQ(Setting::Current_Coins, -12);
    const auto customer = Arrived();
    GiveAll(*customer);
    WaitUntil([&] { return !customer->IsActive(); }, 7);
    EXPECT_EQ(Setting::Current_Coins, -2);
}

TEST_F(Customers, ASecondCallToLeaveDoesNotTakeTheNextCustomersPlace) {
    OpenEmptyBar(kBbqMenuLevel);
    const auto first = Arrived();
    first->ExitTimeLest(false);
    const auto second = Arrived();
    // The first customer has already left and the second stands in its place. Freeing the slot
    // again on this late call would unlock it under the second.
    first->DoneLest(first->IndexLine, false, Target::DONTSERVE);
    EXPECT_EQ(StationAt(bbq_station::kBars[0]).ObjCustomerCurrent, second);
    EXPECT_TRUE(Level().barPosObjects[0].islock);
}

TEST_F(Customers, OnlyABonusOfExactlyAHundredDoublesTheTip) {
    OpenEmptyBar();
    engine::Prefs::SetString(keys::kOutfitBonusKind, keys::kOutfitTips);
    // With a tip of 3, a bonus of 50 still pays 10 + 3 = 13 and not a part more, while 100 pays 10
    // + 6 = 16.
    for (const auto& [bonus, coins] : {std::pair{50, 13}, {100, 16}}) {
        engine::Prefs::SetInt(keys::kOutfitTips, bonus);
        Setting::Current_Coins = 0;
        const auto customer = Arrived();
        // Set after the arrival and before serving, so the payment uses this tip.
        customer->_coinsTIP = 3;
        GiveAll(*customer);
        Wait(2.5);
        EXPECT_EQ(Setting::Current_Coins, coins);
    }
}

TEST_F(Customers, ATipBubbleHoldsTheLevelUntilItCollectsItself) {
    OpenEmptyBar();
    const auto customer = Arrived();
    ClickCoin& coins = *customer->ObjCoinsTIP->Get<ClickCoin>();
    // The bubble is switched off and on around the change of type, so that it becomes active as a
    // tip.
    coins.SetActive(false);
    coins._typeCoins = ClickCoin::TypeCoins::TIPS;
    coins.SetActive(true);
    coins.NumCoins = 12;
    coins.NumCoinsTIP = 3;
    // The bubble counts as open at 1.9 seconds and has collected itself by 2.1. It shows both
    // amounts as one, 12 + 3 = 15, and the customer then leaves.
    Wait(1.9);
    EXPECT_EQ(Level().CountCoinsTip, 1);
    Wait(0.2);
    EXPECT_EQ(Level().CountCoinsTip, 0);
    EXPECT_EQ(TextOf("tip"), "+15");
    EXPECT_EQ(customer->MoveTarget, Target::DONTSERVE);
}

// No BBQ station makes shrimp with both sides, so an order for it stands for one of the two that are made.
TEST_F(Customers, AnOrderForTheFullShrimpBecomesOneOfTheOtherTwo) {
    constexpr int kFullShrimpOrder = 7;
    OpenEmptyBar(kBbqMenuLevel);
    CustomerObject& customer = *Arrived(kFullShrimpOrder);
    std::set<int> ordered;
    // Each reload may choose differently, so the order is looked at 40 times, starting with the
    // one from the arrival. The set must hold both substitutes and nothing else.
    for (int visit = 0; visit < 40; ++visit) {
        ordered.insert(customer.ProductID.begin(), customer.ProductID.end());
        customer.LoadInfoOrder(kBbqMenuLevel, kFullShrimpOrder);
    }
    EXPECT_EQ(ordered, (std::set<int>{BbqDish::kShrimpCucumber, BbqDish::kShrimpLemon}));
}

// A missing picture or template fails the test by itself.
TEST_F(Customers, EveryDishOfEveryRestaurantHasALookOfItsOwn) {
    OpenEmptyBar();
    StatusObject& bubble = *Arrived()->StatusObj;
    const std::pair<int, std::vector<int>> menus[] = {
        {kBurgerRestaurant, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
        {kBbqRestaurant, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& [restaurant, menu] : menus) {
        // The restaurant and its sprites are switched together, before any dish of that menu is
        // drawn.
        Setting::IDRestaurant = restaurant;
        ManageSprite::LoadSprite(restaurant);
        std::set<std::string> looks;
        for (const int dish : menu) {
            bubble.CheckMaxFood1(dish);
            Frame();
            std::string look;
            for (const auto& image : bubble.plates[0].disk->GetAll<engine::Image>()) {
                // Only images that are running count, and their paths are joined, so two dishes
                // that share a base picture still differ by what lies on it. Two equal looks fall
                // together in the set and make it smaller than the menu.
                if (image->IsRunning()) look += image->sprite.Path();
            }
            looks.insert(look);
        }
        EXPECT_EQ(looks.size(), menu.size()) << restaurant;
    }
    // The restaurant is static state that outlives the loop, so it is put back to the one the
    // level was opened with.
    Setting::IDRestaurant = kBurgerRestaurant;
}

}  // namespace
}  // namespace dunelark
