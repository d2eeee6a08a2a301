/*
 * Ties each dish to the foods it needs by pointing at the settings that hold their opening levels.
 * The tables themselves are constant, but the levels behind the pointers are not, so a level read
 * through them is right only once FOOD has been loaded. Foods and Dishes pick a restaurant's
 * tables by its number. The launch check joins the two: it looks up each pointer that a dish needs
 * among the restaurant's foods, and the place where it finds it names the FOOD column.
 */
#include "core/menu.h"

#include "core/dishes.h"
#include "core/game_test_setting.h"

namespace dunelark::Menu {
namespace {

using G = GameTestSetting;

// The place in the list is the link to the column, so the order must follow FOOD. UnlockHotdog1
// stands fourth and so pairs with the fourth food column. UnlockPizza is needed by no dish below,
// yet it must keep the seventh place, or UnlockCupcake and UnlockSnack would each pair with the
// column before their own.
int* const kBurgerFoods[] = {&G::UnlockBurger1, &G::UnlockBurger2, &G::UnlockBurger3,
                             &G::UnlockHotdog1, &G::UnlockHotdog2, &G::UnlockPotato,
                             &G::UnlockPizza,   &G::UnlockCupcake, &G::UnlockSnack};
// Seven foods, where the other restaurants have nine: the launch check throws if the count differs
// from the number columns read for the restaurant.
int* const kBbqFoods[] = {&G::UnlockBBQMeat1,   &G::UnlockBBQMeat2, &G::UnlockBBQMeat3, &G::UnlockBBQShirmp1,
                          &G::UnlockBBQShirmp2, &G::UnlockBBQSoup,  &G::UnlockBBQCheese};
// UnlockBanhkem1 is what the kitchen's kCheese needs, and it comes before UnlockSoup here although
// the dishes list the soup first. Only this list has to keep the order of the columns.
int* const kSeafoodFoods[] = {&G::UnlockFish1,    &G::UnlockFish2,    &G::UnlockFish3,
                              &G::UnlockLobster1, &G::UnlockLobster2, &G::UnlockLobster3,
                              &G::UnlockBanhkem1, &G::UnlockSnackS,   &G::UnlockSoup};
// No dish needs UnlockFood9, but it counts toward the nine columns.
int* const kSteakFoods[] = {&G::UnlockFood1, &G::UnlockFood2, &G::UnlockFood3, &G::UnlockFood4, &G::UnlockFood5,
                            &G::UnlockFood6, &G::UnlockFood7, &G::UnlockFood8, &G::UnlockFood9};

// The drink machines never close, and the burger is the first dish of all.
const Dish kBurgerDishes[] = {
    {BurgerDish::kBurger, {}},
    {BurgerDish::kCoffee, {}},
    {BurgerDish::kBurgerLettuce, {&G::UnlockBurger2}},
    {BurgerDish::kBurgerTomato, {&G::UnlockBurger3}},
    {BurgerDish::kBurgerFull, {&G::UnlockBurger2, &G::UnlockBurger3}},
    {BurgerDish::kHotdog, {&G::UnlockHotdog1}},
    {BurgerDish::kHotdogKetchup, {&G::UnlockHotdog1, &G::UnlockHotdog2}},
    {BurgerDish::kFries, {&G::UnlockPotato}},
    {BurgerDish::kCupcake, {&G::UnlockCupcake}},
    {BurgerDish::kSnack, {&G::UnlockSnack}},
};

// The grill makes no meat with both chili and sauce. The order for either shrimp dish is drawn as one of the two when
// its customer comes in, so it needs both.
const Dish kBbqDishes[] = {
    {BbqDish::kBeer, {}},
    {BbqDish::kMeat, {&G::UnlockBBQMeat1}},
    {BbqDish::kMeatChili, {&G::UnlockBBQMeat1, &G::UnlockBBQMeat2}},
    {BbqDish::kMeatSauce, {&G::UnlockBBQMeat1, &G::UnlockBBQMeat3}},
    {BbqDish::kShrimpCucumber, {&G::UnlockBBQShirmp1}},
    {BbqDish::kShrimpLemon, {&G::UnlockBBQShirmp1, &G::UnlockBBQShirmp2}},
    {BbqDish::kShrimpFull, {&G::UnlockBBQShirmp1, &G::UnlockBBQShirmp2}},
    {BbqDish::kSoup, {&G::UnlockBBQSoup}},
    {BbqDish::kCheese, {&G::UnlockBBQCheese}},
};

// The snack stand never opens.
const Dish kSeafoodDishes[] = {
    {SeafoodDish::kCola, {}},
    {SeafoodDish::kFish, {&G::UnlockFish1}},
    {SeafoodDish::kFishVegetables, {&G::UnlockFish1, &G::UnlockFish2}},
    {SeafoodDish::kFishFull, {&G::UnlockFish1, &G::UnlockFish2, &G::UnlockFish3}},
    {SeafoodDish::kLobster, {&G::UnlockLobster1}},
    {SeafoodDish::kLobsterLemon, {&G::UnlockLobster1, &G::UnlockLobster2}},
    {SeafoodDish::kLobsterFull, {&G::UnlockLobster1, &G::UnlockLobster2, &G::UnlockLobster3}},
    {SeafoodDish::kSoup, {&G::UnlockSoup}},
    {SeafoodDish::kCheese, {&G::UnlockBanhkem1}},
};

// Asparagus opens with the steak, and potatoes with the chicken.
const Dish kSteakDishes[] = {
    {SteakDish::kDrink, {}},
    {SteakDish::kSteakAsparagus, {&G::UnlockFood1}},
    {SteakDish::kSteakCorn, {&G::UnlockFood1, &G::UnlockFood2}},
    {SteakDish::kSteakAsparagusCorn, {&G::UnlockFood1, &G::UnlockFood2}},
    {SteakDish::kSteakSauce, {&G::UnlockFood1, &G::UnlockFood3}},
    {SteakDish::kSteakAsparagusSauce, {&G::UnlockFood1, &G::UnlockFood3}},
    {SteakDish::kSteakCornSauce, {&G::UnlockFood1, &G::UnlockFood2, &G::UnlockFood3}},
    {SteakDish::kSteakFull, {&G::UnlockFood1, &G::UnlockFood2, &G::UnlockFood3}},
    {SteakDish::kChickenPotato, {&G::UnlockFood4}},
    {SteakDish::kChickenVegetables, {&G::UnlockFood4, &G::UnlockFood5}},
    {SteakDish::kChickenPotatoVegetables, {&G::UnlockFood4, &G::UnlockFood5}},
    {SteakDish::kChickenChili, {&G::UnlockFood4, &G::UnlockFood6}},
    {SteakDish::kChickenPotatoChili, {&G::UnlockFood4, &G::UnlockFood6}},
    {SteakDish::kChickenVegetablesChili, {&G::UnlockFood4, &G::UnlockFood5, &G::UnlockFood6}},
    {SteakDish::kChickenFull, {&G::UnlockFood4, &G::UnlockFood5, &G::UnlockFood6}},
    {SteakDish::kSoup, {&G::UnlockFood7}},
    {SteakDish::kCake, {&G::UnlockFood8}},
};

}  // namespace

// The pointers are writable, so a level can be stored through them as well as read.
std::span<int* const> Foods(int restaurant) {
    switch (restaurant) {
        case kBurgerRestaurant: return kBurgerFoods;
        case kBbqRestaurant: return kBbqFoods;
        case kSeafoodRestaurant: return kSeafoodFoods;
        case kSteakHouseRestaurant: return kSteakFoods;
        default: return {};
    }
}

// If UnlockHotdog1 held 6 and UnlockHotdog2 held 9, the hot dog with ketchup could be made from
// level 9, the later of the two. The span and the lists of needs view arrays that last as long as
// the program, so a caller may keep them. A Dish built inside a function would lose its needs when
// that function returns.
std::span<const Dish> Dishes(int restaurant) {
    switch (restaurant) {
        case kBurgerRestaurant: return kBurgerDishes;
        case kBbqRestaurant: return kBbqDishes;
        case kSeafoodRestaurant: return kSeafoodDishes;
        case kSteakHouseRestaurant: return kSteakDishes;
        // An empty span lets a caller's loop pass over an unknown restaurant without a test.
        default: return {};
    }
}

}  // namespace dunelark::Menu
