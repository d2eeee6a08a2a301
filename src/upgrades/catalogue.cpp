/*
 * Lists each restaurant's items in fixed tables and derives from them the pictures, the upgrade
 * totals and the effect of an upgrade. Of picks the table of a restaurant, and operator[] finds an
 * item by its id, which is its position counted from 1. The levels and flags live outside the
 * tables, which refer to them, so a constant catalogue can still change them. Raise hands new
 * values to the kitchen and then raises the level; UpgradesBought reads the levels afresh at each
 * call.
 */
#include "upgrades/catalogue.h"

#include <array>

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"
#include "core/products.h"
#include "core/user_data_utils.h"

namespace dunelark {
namespace {

using G = GameTestSetting;

// The order is the ids: reordering rows would give items each other's prices and pictures. KindOf
// also counts on machine, pan, pan, machine in the first four rows. The coffee and the fries have
// no flag, so Raise marks nothing for them.
constexpr Catalogue::Item kBurgerItems[] = {
    {G::Machine_Coffee_Up, "item.coffee-machine", "Burger/Up{0}/coffee", &G::isUpgradeCoffee},
    {G::Pan_Burger_Up, "item.burger-pan", "Burger/Up{0}/burgerpan", &G::isUpgradePanburger},
    {G::Pan_Hotdog_Up, "item.hot-dog-pan", "Burger/Up{0}/sausagepan", &G::isUpgradePanHotdog},
    {G::Machine_Fried_Up, "item.fryer", "Burger/Up{0}/potato_machine", &G::isUpgradeFried},
    {G::Bun_Burger_Up, "item.burger-bun", "Burger/Up{0}/hbg_bun", &G::isUpgradeBunBurger},
    {G::Meat_Up, "item.patty", "Burger/Up{0}/meat_disk", &G::isUpgradeMeat},
    {G::Lectuce_Up, "item.lettuce", "Burger/Up{0}/lettuce", &G::isUpgradeLectuce},
    {G::Tomato_Up, "item.tomato", "Burger/Up{0}/tomato", &G::isUpgradeTomato},
    {G::Bun_Hotdog_Up, "item.hot-dog-bun", "Burger/Up{0}/hd_bun", &G::isUpgradeBunHotdog},
    {G::Sausage_Up, "item.sausage", "Burger/Up{0}/sausage_disk", &G::isUpgradeSauce},
    {G::Chetkup_Up, "item.ketchup", "Burger/Up{0}/sauce", &G::isUpgradeKetchup},
    {G::Coffee_Up, "item.coffee", "Burger/Up{0}/cup1"},
    {G::Fried_Up, "item.fries", "Burger/Up{0}/potato"},
};

// The soup pot has 2 slots at most, where the other rows keep the default of 3.
constexpr Catalogue::Item kBbqItems[] = {
    {G::BBQMachineBeer_Up, "item.beer-tap", "bbq/bbqimage/up{0}/machinebeer_{0}", &G::isUpMachineBeer},
    {G::BBQPanMeat_up, "item.meat-grill", "bbq/bbqimage/up{0}/panmeat_{0}", &G::isUpBBQPanMeat},
    {G::BBQPanShirmp_Up, "item.shrimp-grill", "bbq/bbqimage/up{0}/panshirmp_{0}", &G::isUpBBQPanShirmp},
    {G::BBQPotSoup_Up, "item.soup-pot", "bbq/bbqimage/up{0}/potSoup_{0}", &G::isUpBBQPotSoup, 2},
    {G::BBQMeat_Up, "item.meat", "bbq/bbqimage/up{0}/meat_{0}", &G::isUpBBQMeat},
    {G::BBQCorn_Up, "item.corn", "bbq/bbqimage/up{0}/corn_{0}", &G::isUpBBQCorn},
    {G::BBQChili_Up, "item.chili", "bbq/bbqimage/up{0}/chili_{0}", &G::isUpBBQChili},
    {G::BBQSuppose_Up, "item.barbecue-sauce", "bbq/bbqimage/up{0}/suppose_{0}", &G::isUpBBQSuppose},
    {G::BBQShirmp_Up, "item.shrimp", "bbq/bbqimage/up{0}/shirmp_update_{0}", &G::isUpBBQShirmp},
    {G::BBQCucumber_Up, "item.cucumber", "bbq/bbqimage/up{0}/cucumber_{0}", &G::isUpBBQCucumber},
    {G::BBQLemon_Up, "item.lemon", "bbq/bbqimage/up{0}/lemon_{0}", &G::isUpBBQLemon},
    {G::BBQSoup_Up, "item.soup", "bbq/bbqimage/up{0}/soup_{0}"},
    {G::BBQBeer_Up, "item.beer", "bbq/bbqimage/up{0}/beer_full_{0}"},
};

// Twelve rows, where the other restaurants have 13, so loops over items must go by Count. No row
// here has a flag for Raise to set.
constexpr Catalogue::Item kSeafoodItems[] = {
    {G::Machine_Soda_Up, "item.soda-machine", "packages/seafood/sfmachine_juice_{0}"},
    {G::Pan_Fish_Up, "item.fish-pan", "packages/seafood/sfPan_Fish_{0}"},
    {G::Pan_Lobster_Up, "item.lobster-pan", "packages/seafood/sfPan_Lobster_{0}"},
    {G::Pan_Soup_Up, "item.soup-pot", "packages/seafood/sfPan_Soup_{0}"},
    {G::Fish_Up, "item.fish", "packages/seafood/sfFish_{0}"},
    {G::Fish_Vegie_Up, "item.vegetables", "packages/seafood/sfVegie_{0}"},
    {G::Fish_Sauce_Up, "item.fish-sauce", "packages/seafood/sfSauce_{0}"},
    {G::Lobster_Up, "item.lobster", "packages/seafood/sfLobster_{0}"},
    {G::Lobster_Lemon_Up, "item.lemon", "packages/seafood/sfLemon_{0}"},
    {G::Lobster_Salad_Up, "item.salad", "packages/seafood/sfSalad_{0}"},
    {G::Coca_Up, "item.cola", "Seafood/sfcup_up_{0}"},
    {G::Soup_Up, "item.soup", "Seafood/sfsoup_up_{0}"},
};

constexpr Catalogue::Item kSteakHouseItems[] = {
    {G::Machine_Votka_Up, "item.drink-machine", "packages/steakhouse/shmayruou_{0}"},
    {G::Pan_Meat_Up, "item.steak-oven", "packages/steakhouse/shoven_meat_{0}"},
    {G::Pan_Chicken_Up, "item.chicken-oven", "packages/steakhouse/shoven_chicken_{0}"},
    {G::Pot_Soup_Up, "item.soup-pot", "packages/steakhouse/shnoisoup_{0}"},
    {G::Bittet_Up, "item.steak", "packages/steakhouse/shbittet_{0}"},
    {G::Mangtay_Up, "item.asparagus", "packages/steakhouse/shmangtay_{0}"},
    {G::Bap_Up, "item.corn", "packages/steakhouse/shbap_{0}"},
    {G::SotBittet_Up, "item.steak-sauce", "packages/steakhouse/shsauce_{0}"},
    {G::Duiga_Up, "item.chicken", "packages/steakhouse/shduiga_{0}"},
    {G::Rauga_Up, "item.vegetables", "packages/steakhouse/shlectuce_{0}"},
    {G::Tuongot_Up, "item.chili-sauce", "packages/steakhouse/shketchup_{0}"},
    {G::Votka_Up, "item.drink", "packages/steakhouse/shcup_full_{0}"},
    {G::Khoaitay_Up, "item.potato", "packages/steakhouse/shkhoaitay_{0}"},
};

// The order is the restaurant numbers, since Of looks up restaurant 1 at index 0.
constexpr std::array<Catalogue, 4> kCatalogues{{
    {kBurgerRestaurant, kBurgerItems, keys::kBurgerUpgradeProgress, keys::BurgerUpgradeReward},
    {kBbqRestaurant, kBbqItems, keys::kBbqUpgradeProgress, keys::BbqUpgradeReward},
    {kSeafoodRestaurant, kSeafoodItems, keys::kSeafoodUpgradeProgress, keys::SeafoodUpgradeReward},
    {kSteakHouseRestaurant, kSteakHouseItems, keys::kSteakHouseUpgradeProgress, keys::SteakHouseUpgradeReward},
}};

}  // namespace

const Catalogue& Catalogue::Of(int restaurant) {
    // Restaurant 0 becomes a huge index and 5 becomes index 4; at throws for both.
    return kCatalogues.at(std::size_t(restaurant - 1));
}

// Every restaurant begins with its drink machine, two pans and one more machine.
Catalogue::Kind Catalogue::KindOf(int id) {
    if (id == 2 || id == 3) return Kind::Pan;
    // Ids 2 and 3 have returned, so 1 and 4 are the machines, and 5 and up the ingredients.
    return id <= 4 ? Kind::Machine : Kind::Ingredient;
}

engine::Sprite Catalogue::Picture(int id, int level) const {
    // The pattern comes from the table at run time, which fmt accepts only through runtime. Burger
    // item 1 at level 2 gives Burger/Up2/coffee.
    return fmt::format(fmt::runtime((*this)[id].picture), level);
}

engine::Sprite Catalogue::Stars(int level) {
    return fmt::format("starUp{}", level);
}

int Catalogue::UpgradesBought() const {
    int bought = 0;
    // Level 1 is the state before any upgrade: levels 1, 3 and 2 add up to 0 + 2 + 1 = 3.
    for (const Item& item : items) bought += item.level - 1;
    return bought;
}

int Catalogue::UpgradesInAll() const {
    // With a top level of 3, for example, 13 items have 26 upgrades.
    return Count() * (GameTestConstan::MaxUpgrade - 1);
}

// A replay takes its cook times from their mirrors without loading the level again, so every time is mirrored.
void Catalogue::Raise(int id, int value, int burnTime) const {
    // An item can have several rows, say a price, a cook time and a burn time, so the loop does
    // not stop at the first match.
    for (const KitchenValue& each : KitchenValues::Of(restaurant)) {
        if (each.product != id) continue;
        if (each.kind == KitchenValue::Kind::Price) {
            *each.price = value;
            // A burger restaurant price for an id below kSausage changes in memory alone; the
            // other prices are saved too.
            if (restaurant != kBurgerRestaurant || id >= BurgerProduct::kSausage)
                UserDataUtils::SetInt(each.key, value);
        } else {
            *each.time = float(each.kind == KitchenValue::Kind::CookTime ? value : burnTime);
            UserDataUtils::SetFloat(each.key, *each.time);
        }
    }
    const Item& item = (*this)[id];
    item.level = item.level + 1;
    if (item.justUpgraded) *item.justUpgraded = true;
}

}  // namespace dunelark
