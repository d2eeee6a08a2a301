/*
 * Works out what a served dish pays by finding its rule in the restaurant's table and adding up
 * the ingredient prices. The rules hold pointers to the prices in Common, not copies, so they
 * follow whatever values are loaded later. DishesOf hands out the same tables, which keeps the
 * launch check and the actual payment in step. Asking for a price is not a pure lookup: it can
 * raise onDishCounted and it overwrites _foodPrice.
 */
#include "core/common.h"

#include <initializer_list>
#include <span>

#include "core/counts.h"
#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "engine/random.h"

namespace dunelark {
namespace {

// These numbers go out as the argument of onDishCounted, so changing one changes what its
// listeners are told. kNone is never sent.
enum Achievement { kNone = 0, kBurgers = 9, kHotdogs = 10, kCoffees = 11, kFries = 12, kFish = 13, kDelicacies = 14 };

struct PriceRule {
    int dish;
    // Refers to an array that lives as long as the table does. DishesOf copies the pointers into a
    // vector, so its callers hold lists of their own.
    std::initializer_list<const int*> ingredients;
    Achievement countsFor = kNone;
};

using C = Common;

const PriceRule kBurgerRules[] = {
    {BurgerDish::kBurger, {&C::BunBurgerPrice, &C::MeatPrice}, kBurgers},
    {BurgerDish::kCoffee, {&C::CoffeePrice}, kCoffees},
    {BurgerDish::kBurgerLettuce, {&C::BunBurgerPrice, &C::MeatPrice, &C::LectucePrice}, kBurgers},
    {BurgerDish::kBurgerTomato, {&C::BunBurgerPrice, &C::MeatPrice, &C::TomatoPrice}, kBurgers},
    {BurgerDish::kBurgerFull, {&C::BunBurgerPrice, &C::MeatPrice, &C::LectucePrice, &C::TomatoPrice}, kBurgers},
    {BurgerDish::kHotdog, {&C::BunHotdogPrice, &C::HotdogPrice}, kHotdogs},
    {BurgerDish::kHotdogKetchup, {&C::BunHotdogPrice, &C::HotdogPrice, &C::TuongPrice}, kHotdogs},
    {BurgerDish::kFries, {&C::PotatoPrice}, kFries},
    {BurgerDish::kCupcake, {&C::CupcakePrice}},
    {BurgerDish::kSnack, {&C::SnackPrice}},
};

// No rule here names an achievement, so pricing a dish of this restaurant raises no signal.
const PriceRule kBbqRules[] = {
    {BbqDish::kBeer, {&C::BBQBeer_Price}},
    {BbqDish::kMeat, {&C::BBQMeat_Price, &C::BBQCorn_Price}},
    {BbqDish::kMeatChili, {&C::BBQMeat_Price, &C::BBQCorn_Price, &C::BBQChili_Price}},
    {BbqDish::kMeatSauce, {&C::BBQMeat_Price, &C::BBQCorn_Price, &C::BBQSuppose_Price}},
    {BbqDish::kMeatFull, {&C::BBQMeat_Price, &C::BBQCorn_Price, &C::BBQChili_Price, &C::BBQSuppose_Price}},
    {BbqDish::kShrimpCucumber, {&C::BBQShirmp_Price, &C::BBQCucumer_Price}},
    {BbqDish::kShrimpLemon, {&C::BBQShirmp_Price, &C::BBQLemon_Price}},
    {BbqDish::kShrimpFull, {&C::BBQShirmp_Price, &C::BBQLemon_Price, &C::BBQCucumer_Price}},
    {BbqDish::kSoup, {&C::BBQSoup_Price}},
    {BbqDish::kCheese, {&C::BBQChesse_Price}},
};

// The plain fish and the plain lobster count towards an achievement; with anything added they are
// only priced.
const PriceRule kSeafoodRules[] = {
    {SeafoodDish::kCola, {&C::CocaPrice}},
    {SeafoodDish::kFish, {&C::FishPrice}, kFish},
    {SeafoodDish::kFishVegetables, {&C::FishPrice, &C::Fish_VegiePrice}},
    {SeafoodDish::kFishFull, {&C::FishPrice, &C::Fish_VegiePrice, &C::Fish_SaucePrice}},
    {SeafoodDish::kLobster, {&C::LobsterPrice}, kDelicacies},
    {SeafoodDish::kLobsterLemon, {&C::LobsterPrice, &C::Lobster_LemonPrice}},
    {SeafoodDish::kLobsterFull, {&C::LobsterPrice, &C::Lobster_LemonPrice, &C::Lobster_SaladPrice}},
    {SeafoodDish::kSoup, {&C::SoupPrice}},
    {SeafoodDish::kCheese, {&C::S_CheesePrice}},
};

// Two dishes here count as delicacies: the steak with sauce alone, and the chicken with vegetables
// and chili.
const PriceRule kSteakRules[] = {
    {SteakDish::kDrink, {&C::Votka_Price}},
    {SteakDish::kSteakAsparagus, {&C::Bittet_Price, &C::MangTay_Price}},
    {SteakDish::kSteakCorn, {&C::Bittet_Price, &C::Bap_Price}},
    {SteakDish::kSteakAsparagusCorn, {&C::Bittet_Price, &C::MangTay_Price, &C::Bap_Price}},
    {SteakDish::kSteakSauce, {&C::Bittet_Price, &C::Bittet_Sauce_Price}, kDelicacies},
    {SteakDish::kSteakAsparagusSauce, {&C::Bittet_Price, &C::MangTay_Price, &C::Bittet_Sauce_Price}},
    {SteakDish::kSteakCornSauce, {&C::Bittet_Price, &C::Bap_Price, &C::Bittet_Sauce_Price}},
    {SteakDish::kSteakFull, {&C::Bittet_Price, &C::MangTay_Price, &C::Bap_Price, &C::Bittet_Sauce_Price}},
    {SteakDish::kChickenPotato, {&C::Duiga_Price, &C::Khoaitay_Price}},
    {SteakDish::kChickenVegetables, {&C::Duiga_Price, &C::RauDG_Price}},
    {SteakDish::kChickenPotatoVegetables, {&C::Duiga_Price, &C::RauDG_Price, &C::Khoaitay_Price}},
    {SteakDish::kChickenChili, {&C::Duiga_Price, &C::Duiga_Ketchup_Price}},
    {SteakDish::kChickenPotatoChili, {&C::Duiga_Price, &C::Duiga_Ketchup_Price, &C::Khoaitay_Price}},
    {SteakDish::kChickenVegetablesChili, {&C::Duiga_Price, &C::Duiga_Ketchup_Price, &C::RauDG_Price}, kDelicacies},
    {SteakDish::kChickenFull, {&C::Duiga_Price, &C::Duiga_Ketchup_Price, &C::RauDG_Price, &C::Khoaitay_Price}},
    {SteakDish::kSoup, {&C::SHSoup_Price}},
    {SteakDish::kCake, {&C::SHKem_Price}},
};

std::span<const PriceRule> RulesOf(int restaurant) {
    switch (restaurant) {
        case kBurgerRestaurant: return kBurgerRules;
        case kBbqRestaurant: return kBbqRules;
        case kSeafoodRestaurant: return kSeafoodRules;
        case kSteakHouseRestaurant: return kSteakRules;
        // An unknown restaurant has no rules, and DishesOf then returns an empty list.
        default: return {};
    }
}

// With a bun at 3 coins and meat at 5, a plain burger leaves 8 in _foodPrice and returns 8, or 16
// when isNoPrice is set.
int PriceOf(std::span<const PriceRule> rules, int dish) {
    for (const PriceRule& rule : rules) {
        // The search does not stop at a match, so a dish must appear only once in its table. A
        // second rule would raise the signal again and replace the price.
        if (rule.dish != dish) continue;
        // Raised before the new price is worked out, so a listener that reads _foodPrice still
        // finds the previous dish's.
        if (rule.countsFor != kNone) Common::onDishCounted(rule.countsFor);
        Common::_foodPrice = 0;
        for (const int* price : rule.ingredients) Common::_foodPrice = AddCount(Common::_foodPrice, *price);
    }
    // The doubled sum is not stored. An unknown dish that repeats a price of 8 under the booster
    // thus returns 16 each time and does not grow.
    return GameTestSetting::isNoPrice ? AddCount(Common::_foodPrice, Common::_foodPrice) : Common::_foodPrice;
}

}  // namespace

// The four price methods differ only in their table, so the caller must pick the one for the
// restaurant that the dish belongs to.
int Common::GetPriceBurger(int idFood) {
    return PriceOf(kBurgerRules, idFood);
}

int Common::GetPriceBBQ(int idFood) {
    return PriceOf(kBbqRules, idFood);
}

int Common::GetPriceSeafood(int idFood) {
    return PriceOf(kSeafoodRules, idFood);
}

int Common::GetPriceSteakhouse(int idFood) {
    return PriceOf(kSteakRules, idFood);
}

std::vector<Common::DishPrices> Common::DishesOf(int restaurant) {
    std::vector<DishPrices> dishes;
    // Goes round PriceOf, so listing the dishes raises no signal and leaves _foodPrice alone. The
    // pointers lead to the live prices, which mean something only once they are loaded.
    for (const PriceRule& rule : RulesOf(restaurant)) dishes.push_back({rule.dish, rule.ingredients});
    return dishes;
}

int Common::RandomInt(int min, int max) {
    return engine::Random::Range(min, max);
}

float Common::RandomFloat(float min, float max) {
    return engine::Random::Range(min, max);
}

}  // namespace dunelark
