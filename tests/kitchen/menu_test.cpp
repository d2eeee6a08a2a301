/*
 * Cooks the burger and barbecue menus from start to finish and checks what a customer pays, tips
 * and likes. The recipe tables turn a dish into the taps that make it; Cook plays them, and the
 * serving fixture then finds a customer who wants the dish and sends the chef there. Unlike the
 * tests in an empty kitchen, these let customers arrive by themselves, so a test has to wait for a
 * fitting order before it can serve.
 */
#include <algorithm>

#include "core/common.h"
#include "customers/customer_object.h"
#include "kitchen_fixture.h"

namespace dunelark {
namespace {

// Cook takes the entry after kWait as the station to wait for and does not tap it. That is why a
// pan is listed twice, once to wait for and once to take the food, while coffee waits for its
// machine and then taps only the cups. kFries is qualified because both namespaces have one.
Recipes BurgerRecipes() {
    using namespace burger_station;
    using namespace BurgerDish;
    return {
        {kBurger, {kPatties, kWait, kBurgerPan, kBurgerPan, kBurgerBuns}},
        {kBurgerLettuce, {kPatties, kWait, kBurgerPan, kBurgerPan, kBurgerBuns, kLettuce}},
        {kBurgerTomato, {kPatties, kWait, kBurgerPan, kBurgerPan, kBurgerBuns, kTomato}},
        {kBurgerFull, {kPatties, kWait, kBurgerPan, kBurgerPan, kBurgerBuns, kTomato, kLettuce}},
        {kHotdog, {kSausages, kWait, kHotdogPan, kHotdogPan, kHotdogBuns}},
        {kHotdogKetchup, {kSausages, kWait, kHotdogPan, kHotdogPan, kHotdogBuns, kKetchup}},
        {kCoffee, {kWait, kCoffeeMachine, kCoffeeCups}},
        {BurgerDish::kFries, {kFryer, kWait, kFryer, burger_station::kFries}},
        {kCupcake, {kCupcakes}},
        {kSnack, {kSnacks}},
    };
}

// The last tap of both corn dishes must change nothing: meat with corn, chili and then sauce still
// counts as kMeatChili, and with sauce before chili as kMeatSauce. The shrimp dishes check the
// same with cucumber and lemon.
Recipes BbqRecipes() {
    using namespace bbq_station;
    return {
        {BbqDish::kMeat, {kMeat, kWait, kMeatGrill, kMeatGrill, kCorn}},
        {BbqDish::kMeatChili, {kMeat, kWait, kMeatGrill, kMeatGrill, kCorn, kChili, kSauce}},
        {BbqDish::kMeatSauce, {kMeat, kWait, kMeatGrill, kMeatGrill, kCorn, kSauce, kChili}},
        {BbqDish::kShrimpCucumber, {kShrimp, kWait, kShrimpGrill, kShrimpGrill, kCucumber, kLemon}},
        {BbqDish::kShrimpLemon, {kShrimp, kWait, kShrimpGrill, kShrimpGrill, kLemon, kCucumber}},
        {BbqDish::kBeer, {kWait, kBeerMachine, kBeerMachine}},
        {BbqDish::kSoup, {kSoupPot, kWait, kSoupPot, kSoupBowls}},
        {BbqDish::kCheese, {kCheese}},
    };
}

class ServingTest : public KitchenTest {
protected:
    // Takes the first customer in the list who has reached the bar and has the dish anywhere in
    // the order, so the order may hold other dishes too.
    CustomerObject& WaitForOrderOf(int dish) {
        Ref<CustomerObject> found;
        WaitUntil([&] {
            for (const Ref<CustomerObject>& each : Setting::LstCustomerCreate) {
                if (!found && each->IsAtBar() && std::ranges::count(each->ProductID, dish)) found = each;
            }
            return bool(found);
        });
        return *found;
    }
    void Visit(const CustomerObject& customer) { Do({CurrentKitchen().bars.at(customer.barPos)}); }
};

struct MenuCase {
    int level, rank;
};

class MenuTest : public ServingTest, public testing::WithParamInterface<MenuCase> {};

// The fixture also fails the test for any picture, template or sound that is missing.
TEST_P(MenuTest, EveryDishIsCookedParkedAndServed) {
    const auto [level, rank] = GetParam();
    for (const auto& [key, _] : Setting::GetUpgradeState()) Prefs::SetInt(key, rank);
    Setting::Bun_Burger_Up = rank;
    Setting::BBQLemon_Up = rank;
    SkipTutorials();
    LoadLevel(level);
    Setting::TIME_CUS = 500;
    WaitForPlay();

    const int none = CurrentKitchen().noDish;
    int served = 0;
    for (const auto& [dish, taps] : level == kFullBurgerMenu ? BurgerRecipes() : BbqRecipes()) {
        SCOPED_TRACE(dish);
        Cook(taps);
        // The first tap puts the dish down and the second takes it back. A dish that came out
        // wrong fails here, before the test waits for a customer who wants it.
        Do("counter/1");
        ASSERT_EQ(InHands(), Hands(none, none));
        Do("counter/1");
        ASSERT_EQ(InHands(), Hands(dish, none));

        CustomerObject& customer = WaitForOrderOf(dish);
        Visit(customer);
        EXPECT_EQ(InHands(), Hands(none, none));
        EXPECT_GT(customer.PriceFood, 0);
        EXPECT_EQ(Setting::Current_Dishes, ++served);
    }
    EXPECT_FALSE(Setting::isItemFire || Setting::isItemRecebin);
}

INSTANTIATE_TEST_SUITE_P(AtEachRank, MenuTest,
                         testing::Values(MenuCase{kFullBurgerMenu, 1}, MenuCase{kFullBurgerMenu, 2},
                                         MenuCase{kFullBurgerMenu, 3}, MenuCase{kFullBbqMenu, 1},
                                         MenuCase{kFullBbqMenu, 2}, MenuCase{kFullBbqMenu, 3}));

TEST_F(ServingTest, OneVisitHandsOverBothDishes) {
    StartLevel(1);
    // The recipe lives in a temporary map, which lasts until Cook returns. The coffee stays in her
    // hand while she makes the burger, so she arrives with both dishes.
    Cook(BurgerRecipes()[BurgerDish::kCoffee]);
    Cook(BurgerRecipes()[BurgerDish::kBurger]);
    CustomerObject& customer = WaitForOrderOf(BurgerDish::kBurger);
    Visit(customer);

    EXPECT_EQ(InHands(), Hands(-1, -1));
    EXPECT_EQ(customer.PriceFood, 15);
    EXPECT_EQ(Setting::Current_Dishes, 2);
    EXPECT_EQ(Setting::Current_Likes, 1);
}

// At the dearest price that the save keeps, doubled, a bill of two dishes stops at the largest count, and so do the
// level's coins once it is paid with its tip.
TEST_F(ServingTest, ABillAndTheLevelsCoinsStopAtTheLargestCount) {
    StartLevel(1);
    Setting::isNoPrice = true;
    Common::CoffeePrice = Common::BunBurgerPrice = Common::MeatPrice = keys::kLargestCount;
    Cook(BurgerRecipes()[BurgerDish::kCoffee]);
    Cook(BurgerRecipes()[BurgerDish::kBurger]);
    CustomerObject& customer = WaitForOrderOf(BurgerDish::kBurger);
    Visit(customer);

    EXPECT_EQ(customer.PriceFood, keys::kLargestCount);
    // The coins are not counted at the moment of serving, so the test waits for them.
    WaitUntil([] { return Setting::Current_Coins != 0; });
    EXPECT_EQ(Setting::Current_Coins, keys::kLargestCount);
}

TEST_F(ServingTest, TheMoodAtTheLastDishDecidesTipAndLike) {
    const struct {
        bool sad, angry, lostLike;
        int tip, likes;
    } cases[] = {{false, false, false, 3, 1},
                 {false, false, true, 3, 0},
                 {true, false, false, 1, 0},
                 {false, true, false, 0, 0}};
    for (const auto& each : cases) {
        // A fresh level for each mood, or the like earned in the first case would still be counted
        // in the others.
        StartLevel(16);
        Cook(BurgerRecipes()[BurgerDish::kBurger]);
        CustomerObject& customer = WaitForOrderOf(BurgerDish::kBurger);
        // The mood is set once the customer stands at the bar and before the chef comes, so it is
        // the mood at serving. A sad customer tips 1 instead of 3, an angry one nothing, and
        // isPlusHeart costs the like but not the tip.
        customer.isSad = each.sad;
        customer.isAngry = each.angry;
        customer.isPlusHeart = each.lostLike;
        Visit(customer);
        EXPECT_EQ(customer._coinsTIP, each.tip);
        EXPECT_EQ(Setting::Current_Likes, each.likes);
    }
}

TEST_F(ServingTest, BurgerCustomersRefuseOnceAVisitAndTheOthersOnceADish) {
    for (const auto& [level, first, second, refusals] : {std::tuple{1, 0, 1, 1}, std::tuple{51, 2, 1, 2}}) {
        StartLevel(level);
        CustomerObject& customer = WaitForOrderOf(first);
        // Nothing has been cooked, so the chef comes with empty hands and can serve neither dish.
        // The customer grumbles once for the whole visit on level 1, and once for each of the two
        // dishes on level 51.
        customer.ProductID = {first, second};
        const std::string grumble = customer._audioClip.at(CustomerObject::kRefusalClip);
        const int before = TimesHeard(grumble);
        Visit(customer);
        EXPECT_EQ(TimesHeard(grumble) - before, refusals) << level;
    }
}

}  // namespace
}  // namespace dunelark
