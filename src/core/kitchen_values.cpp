/*
 * Fills the price and time fields of Common for four restaurants from one table each, where a row
 * ties a field to its save key, its product and the item whose rank picks the value. Loading reads
 * the database, writes the field and then stores the same number under the field's name. That
 * stored copy is what lets the fast-cook booster be undone: setting cook times changes the fields
 * alone, and restoring reads the copies back. So a load has to come before a restore, and a load
 * after the booster overwrites its times.
 */
#include "core/kitchen_values.h"

#include "core/common.h"
#include "core/connect_db.h"
#include "core/game_test_setting.h"
#include "core/products.h"
#include "core/user_data_utils.h"

namespace dunelark {
namespace {

using G = GameTestSetting;
using Kind = KitchenValue::Kind;

// Macros, so that a mirror's key cannot differ from its field's name.
#define PRICE(field) Kind::Price, #field, &Common::field, nullptr
// Fills the first four members of a row, so the product, the item and an optional level follow it.
// The pointer that doesn't fit the kind is null: a time row has no price field.
#define COOK(field) Kind::CookTime, #field, nullptr, &Common::field
#define BURN(field) Kind::BurnTime, #field, nullptr, &Common::field

// The first level needs only the head of this table.
constexpr std::size_t kFirstLevelValues = 6;
// The order of the first six rows matters, because LoadFirstLevel takes them by count: both burger
// pan times, the coffee time, and the prices of coffee, bun and patty. A row inserted among them
// would push the patty price out. Rows here name no level, which leaves fromLevel null, so Load
// never skips them.
constexpr KitchenValue kBurgerValues[] = {
    {COOK(TimeCookBurger), BurgerProduct::kBurgerPan, &G::Pan_Burger_Up},
    {BURN(TimeBurntBurger), BurgerProduct::kBurgerPan, &G::Pan_Burger_Up},
    {COOK(TimeCookCoffee), BurgerProduct::kCoffeeMachine, &G::Machine_Coffee_Up},
    {PRICE(CoffeePrice), BurgerProduct::kCoffee, &G::Coffee_Up},
    {PRICE(BunBurgerPrice), BurgerProduct::kBurgerBun, &G::Bun_Burger_Up},
    {PRICE(MeatPrice), BurgerProduct::kPatty, &G::Meat_Up},
    {PRICE(LectucePrice), BurgerProduct::kLettuce, &G::Lectuce_Up},
    {PRICE(TomatoPrice), BurgerProduct::kTomato, &G::Tomato_Up},
    {COOK(TimeCookHotdog), BurgerProduct::kHotdogPan, &G::Pan_Hotdog_Up},
    {BURN(TimeBurntHotdog), BurgerProduct::kHotdogPan, &G::Pan_Hotdog_Up},
    {PRICE(BunHotdogPrice), BurgerProduct::kHotdogBun, &G::Bun_Hotdog_Up},
    {PRICE(HotdogPrice), BurgerProduct::kSausage, &G::Sausage_Up},
    {PRICE(TuongPrice), BurgerProduct::kKetchup, &G::Chetkup_Up},
    {COOK(TimeCookPotato), BurgerProduct::kFryer, &G::Machine_Fried_Up},
    {PRICE(PotatoPrice), BurgerProduct::kFries, &G::Fried_Up},
    {PRICE(CupcakePrice), BurgerProduct::kCupcake, &G::Cupcake_Up},
    {PRICE(SnackPrice), BurgerProduct::kSnack, &G::Snack_Up},
};

// A station that can burn has two rows with the same product and item, one for each time. Cheese
// has no item, so it is priced at rank 1 and is absent from Items.
constexpr KitchenValue kBbqValues[] = {
    {COOK(BBQTimeCookBeer), BbqProduct::kBeerMachine, &G::BBQMachineBeer_Up},
    {COOK(BBQTimeCookMeat), BbqProduct::kMeatGrill, &G::BBQPanMeat_up},
    {BURN(BBQTimeBurntMeat), BbqProduct::kMeatGrill, &G::BBQPanMeat_up},
    {COOK(BBQTimeCookShirmp), BbqProduct::kShrimpGrill, &G::BBQPanShirmp_Up},
    {BURN(BBQTimeBurntShirmp), BbqProduct::kShrimpGrill, &G::BBQPanShirmp_Up},
    {COOK(BBQTimeCookSoup), BbqProduct::kSoupPot, &G::BBQPotSoup_Up},
    {PRICE(BBQMeat_Price), BbqProduct::kMeat, &G::BBQMeat_Up},
    {PRICE(BBQCorn_Price), BbqProduct::kCorn, &G::BBQCorn_Up},
    {PRICE(BBQChili_Price), BbqProduct::kChili, &G::BBQChili_Up},
    {PRICE(BBQSuppose_Price), BbqProduct::kSauce, &G::BBQSuppose_Up},
    {PRICE(BBQShirmp_Price), BbqProduct::kShrimp, &G::BBQShirmp_Up},
    {PRICE(BBQCucumer_Price), BbqProduct::kCucumber, &G::BBQCucumber_Up},
    {PRICE(BBQLemon_Price), BbqProduct::kLemon, &G::BBQLemon_Up},
    {PRICE(BBQSoup_Price), BbqProduct::kSoup, &G::BBQSoup_Up},
    {PRICE(BBQBeer_Price), BbqProduct::kBeer, &G::BBQBeer_Up},
    {PRICE(BBQChesse_Price), BbqProduct::kCheese, nullptr},
};

// The last column points to the level setting instead of copying it, so the comparison uses the
// setting's value at the time of loading.
constexpr KitchenValue kSeafoodValues[] = {
    {COOK(TimeCookFish), SeafoodProduct::kFishPan, &G::Pan_Fish_Up, &G::UnlockFish1},
    {BURN(TimeBurntFish), SeafoodProduct::kFishPan, &G::Pan_Fish_Up, &G::UnlockFish1},
    {COOK(TimeCookCoca), SeafoodProduct::kSodaMachine, &G::Machine_Soda_Up, &G::UnlockFish1},
    {PRICE(FishPrice), SeafoodProduct::kFish, &G::Fish_Up, &G::UnlockFish1},
    {PRICE(CocaPrice), SeafoodProduct::kCola, &G::Coca_Up, &G::UnlockFish1},
    {PRICE(Fish_VegiePrice), SeafoodProduct::kVegetables, &G::Fish_Vegie_Up, &G::UnlockFish2},
    {PRICE(Fish_SaucePrice), SeafoodProduct::kSauce, &G::Fish_Sauce_Up, &G::UnlockFish3},
    {COOK(TimeCookLobster), SeafoodProduct::kLobsterPan, &G::Pan_Lobster_Up, &G::UnlockLobster1},
    {BURN(TimeBurntLobster), SeafoodProduct::kLobsterPan, &G::Pan_Lobster_Up, &G::UnlockLobster1},
    {PRICE(LobsterPrice), SeafoodProduct::kLobster, &G::Lobster_Up, &G::UnlockLobster1},
    {PRICE(Lobster_LemonPrice), SeafoodProduct::kLemon, &G::Lobster_Lemon_Up, &G::UnlockLobster2},
    {PRICE(Lobster_SaladPrice), SeafoodProduct::kSalad, &G::Lobster_Salad_Up, &G::UnlockLobster3},
    {COOK(TimeCookSoup), SeafoodProduct::kSoupPot, &G::Pan_Soup_Up, &G::UnlockSoup},
    {PRICE(SoupPrice), SeafoodProduct::kSoup, &G::Soup_Up, &G::UnlockSoup},
    {PRICE(S_CheesePrice), SeafoodProduct::kCheese, nullptr, &G::UnlockBanhkem1},
};

// The soup pot and the soup share one item, so a single upgrade moves both the cooking time and
// the price, and Items lists that item under two products.
constexpr KitchenValue kSteakValues[] = {
    {COOK(TimeCookBittet), SteakProduct::kSteakPan, &G::Pan_Meat_Up, &G::UnlockFood1},
    {BURN(TimeBurntBittet), SteakProduct::kSteakPan, &G::Pan_Meat_Up, &G::UnlockFood1},
    {COOK(TimeCookVotka), SteakProduct::kDrinkMachine, &G::Machine_Votka_Up, &G::UnlockFood1},
    {PRICE(Bittet_Price), SteakProduct::kSteak, &G::Bittet_Up, &G::UnlockFood1},
    {PRICE(MangTay_Price), SteakProduct::kAsparagus, &G::Mangtay_Up, &G::UnlockFood1},
    {PRICE(Votka_Price), SteakProduct::kDrink, &G::Votka_Up, &G::UnlockFood1},
    {PRICE(Bap_Price), SteakProduct::kCorn, &G::Bap_Up, &G::UnlockFood2},
    {PRICE(Bittet_Sauce_Price), SteakProduct::kSauce, &G::SotBittet_Up, &G::UnlockFood3},
    {COOK(TimeCookDuiga), SteakProduct::kChickenPan, &G::Pan_Chicken_Up, &G::UnlockFood4},
    {BURN(TimeBurntDuiga), SteakProduct::kChickenPan, &G::Pan_Chicken_Up, &G::UnlockFood4},
    {PRICE(Duiga_Price), SteakProduct::kChicken, &G::Duiga_Up, &G::UnlockFood4},
    {PRICE(Khoaitay_Price), SteakProduct::kPotato, &G::Khoaitay_Up, &G::UnlockFood4},
    {PRICE(RauDG_Price), SteakProduct::kVegetables, &G::Rauga_Up, &G::UnlockFood5},
    {PRICE(Duiga_Ketchup_Price), SteakProduct::kChili, &G::Tuongot_Up, &G::UnlockFood6},
    {COOK(TimeCookSoupSH), SteakProduct::kSoupPot, &G::Pot_Soup_Up, &G::UnlockFood7},
    {PRICE(SHSoup_Price), SteakProduct::kSoup, &G::Pot_Soup_Up, &G::UnlockFood7},
    {PRICE(SHKem_Price), SteakProduct::kCake, nullptr, &G::UnlockFood8},
};

#undef PRICE
#undef COOK
#undef BURN

}  // namespace

// Can be const because it writes through the row's pointers and leaves the row itself unchanged.
// The kind decides which pointer is followed, so it must match the one that is set.
void KitchenValue::Load() const {
    const int rank = item ? item->Get() : 1;
    if (kind == Kind::Price) {
        *price = ConnectDB::GetPriceFood(product, rank);
        engine::Prefs::SetInt(key, *price);
    } else {
        // One query gives both times and each row keeps one of them. The two burger pan rows
        // therefore ask twice with the same product and rank, while the coffee machine's only row
        // drops the burn time.
        const auto [cook, burn] = ConnectDB::GetCookingTime(product, rank);
        *time = kind == Kind::CookTime ? cook : burn;
        // RestoreCookTimes later reads the cook time back under this key, so the mirror has to
        // hold the loaded value, not a boosted one.
        engine::Prefs::SetFloat(key, *time);
    }
}

// The spans view constant tables that live as long as the program, so callers may keep them.
std::span<const KitchenValue> KitchenValues::Of(int restaurant) {
    switch (restaurant) {
        case kBurgerRestaurant: return kBurgerValues;
        case kBbqRestaurant: return kBbqValues;
        case kSeafoodRestaurant: return kSeafoodValues;
        case kSteakHouseRestaurant: return kSteakValues;
        // With an empty span the loops below do nothing for an unknown restaurant.
        default: return {};
    }
}

std::map<int, const ItemLevel*> KitchenValues::Items(int restaurant) {
    std::map<int, const ItemLevel*> items;
    for (const KitchenValue& value : Of(restaurant)) {
        // Cook and burn rows repeat a product; emplace keeps the first entry, which loses nothing
        // as both rows name the same item.
        if (value.item) items.emplace(value.product, value.item);
    }
    return items;
}

void KitchenValues::Load(int restaurant) {
    for (const KitchenValue& value : Of(restaurant)) {
        // The level itself counts as unlocked: with a threshold of 10, level 9 skips the row and
        // level 10 loads it. A skipped row keeps its field and mirror as they were.
        if (!value.fromLevel || G::Num_Levels >= *value.fromLevel) value.Load();
    }
}

void KitchenValues::LoadFirstLevel() {
    // first() requires the table to hold at least that many rows; the burger table has 17.
    for (const KitchenValue& value : Of(kBurgerRestaurant).first(kFirstLevelValues)) value.Load();
}

void KitchenValues::RestoreCookTimes(int restaurant) {
    for (const KitchenValue& value : Of(restaurant)) {
        // Burn times are passed over, since SetCookTimes leaves them alone.
        if (value.kind == Kind::CookTime) *value.time = PlayerPrefsX::GetNumber(value.key);
    }
}

void KitchenValues::SetCookTimes(int restaurant, float seconds) {
    for (const KitchenValue& value : Of(restaurant)) {
        // The mirror is deliberately not written here, or the normal time would be lost to
        // RestoreCookTimes.
        if (value.kind == Kind::CookTime) *value.time = seconds;
    }
}

}  // namespace dunelark
