/*
 * Works out an item's animation prefix and upgrade level from its type. Start fills in the prefix
 * once, while the level is looked up afresh at each call, for the restaurant being played.
 */
#include "kitchen/item_spine.h"

#include "core/game_test_setting.h"
#include "engine/animation/rig.h"

namespace dunelark {
namespace {

struct Item {
    int restaurant;
    FoodType type;
    // A reference, so the table needs no refresh when a level changes.
    const ItemLevel& level;
};

constexpr Item kItems[] = {
    {kBurgerRestaurant, FoodType::MEAT, ItemLevels::Meat_Up},
    {kBurgerRestaurant, FoodType::BURGER, ItemLevels::Bun_Burger_Up},
    {kBurgerRestaurant, FoodType::LECTURE, ItemLevels::Lectuce_Up},
    {kBurgerRestaurant, FoodType::TOMATO, ItemLevels::Tomato_Up},
    {kBurgerRestaurant, FoodType::SAUSAGE, ItemLevels::Sausage_Up},
    {kBurgerRestaurant, FoodType::BUN_HOTDOG, ItemLevels::Bun_Hotdog_Up},
    {kBurgerRestaurant, FoodType::CHETKUP, ItemLevels::Chetkup_Up},
    {kBbqRestaurant, FoodType::BBQMEAT, ItemLevels::BBQMeat_Up},
    {kBbqRestaurant, FoodType::BBQPOTATO, ItemLevels::BBQCorn_Up},
    {kBbqRestaurant, FoodType::BBQLECTUCE, ItemLevels::BBQChili_Up},
    {kBbqRestaurant, FoodType::BBQTACOS, ItemLevels::BBQSuppose_Up},
    {kBbqRestaurant, FoodType::BBQSHIRMP, ItemLevels::BBQShirmp_Up},
    {kBbqRestaurant, FoodType::BBQSAUCE, ItemLevels::BBQCucumber_Up},
    {kBbqRestaurant, FoodType::BBQVEGIE, ItemLevels::BBQLemon_Up},
};

}  // namespace

void ItemSpine::Start() {
    // A prefix that is already set wins. A later change of itemType doesn't alter it.
    if (animPrefix.empty()) animPrefix = GetPrefixAnimationName();
}

std::string ItemSpine::GetPrefixAnimationName() const {
    switch (itemType) {
        case FoodType::DONT_KNOW: return "";
        case FoodType::LECTURE: return "v";
        case FoodType::TOMATO: return "t";
        case FoodType::SAUSAGE: return "S";
        case FoodType::BUN_HOTDOG: return "H";
        case FoodType::CHETKUP: return "k";
        case FoodType::FRIED_UP: return "potato";
        // Meat, burger buns and the types not named above share this prefix.
        default: return "B";
    }
}

int ItemSpine::GetCurrentItemLevel() const {
    for (const Item& item : kItems) {
        // Both must match: a BBQ type asked for in the burger restaurant finds no row and gets
        // level 1, as FRIED_UP and COFFEE_UP do everywhere.
        if (item.restaurant == GameTestSetting::IDRestaurant && item.type == itemType) return item.level;
    }
    return 1;
}

void ItemSpine::InitStartingAnim() {
    const bool isMachine = itemType == FoodType::FRIED_UP || itemType == FoodType::COFFEE_UP;
    // In the burger restaurant these two types keep their rig as it is.
    if (!itemEffect || (isMachine && GameTestSetting::IDRestaurant == kBurgerRestaurant)) return;
    itemEffect->Reinitialize();
}

}  // namespace dunelark
