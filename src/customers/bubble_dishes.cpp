/*
 * Turns a dish number from the order table into what an order bubble draws: a sprite or template
 * with its scale, offset and plate. BubbleDish::Of picks the restaurant's function, and each of
 * those chooses the art by dish, some of it by the current upgrade level. An unknown dish gives an
 * empty optional, which callers must expect. Nothing is cached here, so a later call picks up a
 * changed upgrade.
 */
#include "customers/bubble_dishes.h"

#include <fmt/format.h>

#include <array>

#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "engine/resources/resources.h"
#include "kitchen/manage_sprite.h"

namespace dunelark {
namespace {

using Art = ManageSprite;
using Up = ItemLevels;

// "fish_food" at levels 2 and 1 is "fish_food_2_1".
std::string AtLevels(std::string name, std::initializer_list<int> levels) {
    for (const int level : levels) name += "_" + std::to_string(level);
    return name;
}

// Fills only the sprite and leaves the template at its default. Food does the reverse, and that
// keeps a dish to one kind of art.
BubbleDish Picture(engine::Sprite sprite, float scale, Vec2 at, bool onPlate = true) {
    return {.sprite = std::move(sprite), .scale = scale, .at = at, .onPlate = onPlate};
}

BubbleDish Food(engine::Template food, float scale, Vec2 at, bool onPlate = true) {
    return {.food = std::move(food), .scale = scale, .at = at, .onPlate = onPlate};
}

// The dish is already one less than the stored value, so it can be compared with the BurgerDish
// constants.
std::optional<BubbleDish> Burger(int dish, int dishes) {
    using namespace BurgerDish;
    switch (dish) {
        case kBurger: return Picture(Art::LstSprBurger[Art::kBurger], 1, {0, 22});
        // The cup is drawn without the bubble's plate, as are the drinks of the other restaurants.
        case kCoffee: return Picture(Art::LstSprCoffee[Art::kFullCup], 0.9f, {3, 18}, false);
        case kBurgerLettuce: return Picture(Art::LstSprBurger[Art::kBurgerLettuce], 1, {0, 22});
        case kBurgerTomato: return Picture(Art::LstSprBurger[Art::kBurgerTomato], 1, {0, 22});
        case kBurgerFull: return Picture(Art::LstSprBurger[Art::kBurgerBoth], 1, {0, 26.3f});
        case kHotdog: return Picture(Art::LstSprHotdog[Art::kHotdog], 1, {0, 15});
        case kHotdogKetchup: return Picture(Art::LstSprHotdog[Art::kHotdogKetchup], 1, {0, 15});
        case kFries: return Picture(Art::SprPotato, 0.7f, {-2.5f, 15});
        case kCupcake: return Picture(Art::SprMuffin, 0.8f, {0, 22});
        // The snack gets the bubble's plate only when it is the order's single dish.
        case kSnack: return Picture(Art::SprSnack, 0.8f, {0, 22}, dishes == 1);
        default: return {};
    }
}

// A grilled dish brings its own plate.
BubbleDish Grilled(int dish, float scale, float height = 15) {
    // The last argument turns the bubble's plate off, or two plates would show, one over the
    // other.
    return Food(engine::Resources::LoadTemplate(BbqDishPath(dish)), scale, {0, height}, false);
}

std::optional<BubbleDish> Bbq(int dish, int plate) {
    using namespace BbqDish;
    switch (dish) {
        case kBeer: return Picture(Art::LstSprBBQBeer[Art::kFullCup], 0.65f, {1.2f, 24}, false);
        case kMeat:
        case kMeatChili: return Grilled(dish, 0.9f);
        case kMeatSauce:
        case kMeatFull:
        case kShrimpCucumber:
        case kShrimpLemon: return Grilled(dish, 0.85f);
        // The full shrimp dish sits at height 10 instead of the default 15.
        case kShrimpFull: return Grilled(dish, 0.85f, 10);
        // On the first plate the soup is moved one unit to the right, and on later plates it is
        // centred.
        case kSoup: return Picture(Art::BBQSprSoup, 0.7f, {plate == 0 ? 1 : 0, 15}, false);
        case kCheese: return Picture(Art::BBQSprCheese, 1, {0, 21}, false);
        default: return {};
    }
}

std::optional<BubbleDish> Seafood(int dish) {
    using namespace SeafoodDish;
    switch (dish) {
        // The sprite name follows the upgrade: with Coca_Up at 2 it is "sfcup_full_2".
        case kCola: return Picture(SeafoodSprite(AtLevels("sfcup_full", {Up::Coca_Up})), 1, {0, 30}, false);
        case kFish: return Food(SeafoodDishObject(dish), 1, {-8, 0});
        case kFishVegetables:
        case kFishFull: return Food(SeafoodDishObject(dish), 0.9f, {-5, 0});
        case kLobster: return Food(SeafoodDishObject(dish), 0.9f, {0, 4});
        case kLobsterLemon: return Food(SeafoodDishObject(dish), 1, {-6, 0});
        case kLobsterFull: return Food(SeafoodDishObject(dish), 1.3f, {0, 1});
        case kSoup: return Picture(SeafoodSprite(AtLevels("sfsoup", {Up::Soup_Up})), 1, {3.5f, 8});
        case kCheese: return Picture(SeafoodSprite("sfcheese"), 1, {0, 18.5f});
        default: return {};
    }
}

std::optional<BubbleDish> Steakhouse(int dish, int plate) {
    using namespace SteakDish;
    // One scale for each chicken dish, in the order of their constants from kChickenPotato on. The
    // third dish, at offset 2, is drawn at 1.2. A dish added to that range needs an entry here, or
    // at() throws.
    constexpr std::array kChickenScales{1.5f, 1.5f, 1.2f, 1.5f, 1.2f, 1.2f, 1.1f};

    if (dish == kDrink)
        return Picture(SteakHouseSprite(AtLevels("shcup_full", {Up::Votka_Up})), 0.7f, {1.2f, 25}, false);
    if (dish == kSoup) return Picture(SteakHouseSprite("shsoup"), 1.2f, {plate == 0 ? 1 : 0, 15});
    if (dish == kCake) return Picture(SteakHouseSprite("shkem"), 1.3f, {0, 21});
    // The range tests need the steak constants to be consecutive, and likewise the chicken ones. A
    // constant of another dish placed between them would be drawn as a steak or a chicken.
    if (dish >= kSteakAsparagus && dish <= kSteakFull) return Food(SteakHouseDishObject(dish), 1.5f, {0, 0});
    if (dish >= kChickenPotato && dish <= kChickenFull)
        return Food(SteakHouseDishObject(dish), kChickenScales.at(dish - kChickenPotato), {0, 0});
    return {};
}

}  // namespace

std::optional<BubbleDish> BubbleDish::Of(int restaurant, int stored, int plate, int dishes) {
    switch (restaurant) {
        case kBbqRestaurant: return Bbq(stored, plate);
        case kSeafoodRestaurant: return Seafood(stored);
        case kSteakHouseRestaurant: return Steakhouse(stored, plate);
        // Only the burger table counts its dishes from 1, so a stored 3 is dish 2. The other
        // restaurants' values go through unchanged. Any restaurant number without a case of its
        // own is also treated as the burger's.
        default: return Burger(stored - 1, dishes);
    }
}

}  // namespace dunelark
