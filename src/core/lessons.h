#pragma once

#include <string_view>

#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "core/level_types.h"

// The levels that teach in the burger restaurant and the BBQ, and the first orders that their lessons are played on.
// The kitchens give each lesson at its level until its key is stored (core/keys.h); the launch check holds a database
// to the orders below.
namespace dunelark {

namespace lesson_level {
inline constexpr int kFirst = 1;    // the burger and the coffee, served to two customers
inline constexpr int kRush = 2;     // no lesson to begin with: its first customer comes in at once, hints later
inline constexpr int kCounter = 3;  // the hot dog, and the counter that keeps a dish for the next customer
inline constexpr int kUpgrade = 5;  // the upgrade screens, which the burger restaurant opens only from here on
inline constexpr int kSpeed = kSpeedBoosterLevel, kPatience = kPatienceBoosterLevel, kFastCook = kFastCookBoosterLevel;
inline constexpr int kCupcake = 7, kSnack = 9, kKetchup = 12, kLettuce = 18, kFries = 21, kTomato = 25;
inline constexpr int kMeat = 31, kShrimp = 33, kChili = 35, kCheese = 37, kSoup = 39, kSauce = 41, kLemon = 43;
}  // namespace lesson_level

// An order of the first customers of a lesson, as the order table stores it (the burger restaurant's dish plus 1).
struct LessonOrder {
    int level, customer;
    int dish1, dish2 = 0;
};

// The burger restaurant stores each dish as its id plus 1.
constexpr int StoredBurgerDish(int dish) {
    return dish + 1;
}

// What each lesson teaches its first customers. Orders of other dishes play, and so do extra orders, except where
// a lesson serves its first customer step by step at the bar (below).
inline constexpr LessonOrder kTaughtOrders[] = {
    {lesson_level::kFirst, 1, StoredBurgerDish(BurgerDish::kBurger), StoredBurgerDish(BurgerDish::kCoffee)},
    {lesson_level::kFirst, 2, StoredBurgerDish(BurgerDish::kBurger), StoredBurgerDish(BurgerDish::kCoffee)},
    {lesson_level::kCounter, 1, StoredBurgerDish(BurgerDish::kHotdog)},
    {lesson_level::kCounter, 2, StoredBurgerDish(BurgerDish::kBurger)},
    {lesson_level::kCupcake, 1, StoredBurgerDish(BurgerDish::kCupcake)},
    {lesson_level::kSnack, 1, StoredBurgerDish(BurgerDish::kSnack)},
    {lesson_level::kKetchup, 1, StoredBurgerDish(BurgerDish::kHotdogKetchup)},
    {lesson_level::kLettuce, 1, StoredBurgerDish(BurgerDish::kBurgerLettuce)},
    {lesson_level::kFries, 1, StoredBurgerDish(BurgerDish::kFries)},
    {lesson_level::kTomato, 1, StoredBurgerDish(BurgerDish::kBurgerFull)},
    {lesson_level::kMeat, 1, BbqDish::kMeat},
    {lesson_level::kShrimp, 1, BbqDish::kShrimpCucumber},
    {lesson_level::kChili, 1, BbqDish::kMeatChili},
    {lesson_level::kCheese, 1, BbqDish::kCheese},
    {lesson_level::kSoup, 1, BbqDish::kSoup},
    {lesson_level::kSauce, 1, BbqDish::kMeatSauce},
    {lesson_level::kLemon, 1, BbqDish::kShrimpLemon},
};

// The lessons of levels 1 and 3 take their first customer through each dish of the order at the bar: they end only
// with one of these orders and no extra order, and wait for good on any other. They hold the patience of both their
// first customers still, so those two pay however short the level's patience is.
inline constexpr LessonOrder kOrdersServedStepByStep[] = {
    {lesson_level::kFirst, 1, StoredBurgerDish(BurgerDish::kBurger), StoredBurgerDish(BurgerDish::kCoffee)},
    {lesson_level::kFirst, 1, StoredBurgerDish(BurgerDish::kCoffee), StoredBurgerDish(BurgerDish::kBurger)},
    {lesson_level::kFirst, 1, StoredBurgerDish(BurgerDish::kBurger)},
    {lesson_level::kFirst, 1, StoredBurgerDish(BurgerDish::kCoffee)},
    {lesson_level::kCounter, 1, StoredBurgerDish(BurgerDish::kHotdog)},
};
// The first customers on whom a lesson is played: those whose patience the lessons above hold still.
inline constexpr int kCustomersHeldByALesson = 2;

// The food that each lesson of the first two kitchens teaches, by the column of FOOD that opens it (the burger
// restaurant's seventh is not read), which opens at the lesson's level. The lessons of the hot dog, the fries, the meat
// and the shrimp have that food cooked on its pan, fryer or grill: where it opens later, the station stays closed and
// they wait for good. The others play on with their food closed, and every lesson with its food opened earlier.
struct LessonFood {
    int restaurant;
    std::string_view column;
    int level;
    bool waitsWhileClosed = false;
};
inline constexpr LessonFood kLessonFoods[] = {
    {kBurgerRestaurant, "From1", lesson_level::kFirst},   {kBurgerRestaurant, "From2", lesson_level::kLettuce},
    {kBurgerRestaurant, "From3", lesson_level::kTomato},  {kBurgerRestaurant, "From4", lesson_level::kCounter, true},
    {kBurgerRestaurant, "From5", lesson_level::kKetchup}, {kBurgerRestaurant, "From6", lesson_level::kFries, true},
    {kBurgerRestaurant, "From8", lesson_level::kCupcake}, {kBurgerRestaurant, "From9", lesson_level::kSnack},
    {kBbqRestaurant, "From1", lesson_level::kMeat, true}, {kBbqRestaurant, "From2", lesson_level::kChili},
    {kBbqRestaurant, "From3", lesson_level::kSauce},      {kBbqRestaurant, "From4", lesson_level::kShrimp, true},
    {kBbqRestaurant, "From5", lesson_level::kLemon},      {kBbqRestaurant, "From6", lesson_level::kSoup},
    {kBbqRestaurant, "From7", lesson_level::kCheese},
};

// The lessons that come with no first orders of their own: the boosters of play, and the cupcake truck on the map.
inline constexpr int kLessonsWithoutOrders[] = {lesson_level::kSpeed, lesson_level::kPatience, lesson_level::kFastCook,
                                                kCupcakeTruckLevel};

}  // namespace dunelark
