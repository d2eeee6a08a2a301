#pragma once

#include <variant>

// The words that the chef, the stations and the customers share. Dish ids are in core/dishes.h.
namespace dunelark {

// clang-format off

// Where a tap sends the chef in the burger restaurant.
enum class TypePosChar : int {
    WAIT, DISKMEAT, BUNBURGER, PANBURGER, TOMATO, LECTUCE, MICROWAVE, BUNHOTDOG, DISKHOTDOG, PANHOTDOG,
    TUONG = 10, FRIESMACHINE, FRIES, SODA, BARWAIT1, BARWAIT2, BARWAIT3, BARWAIT4, BAR1, BAR2,
    CHAIR1 = 20, CHAIR2, CHAIR3, CHAIR4, CHAIR5, CHAIR6, CHAIR7, CHAIR8, PAYMENT, SNACKBAR,
    SODA1 = 30, SODA2, FRIED1, FRIED2, RECYCLEBIN, PIZZA, CUPCAKE, SNACK, TABLE1, TABLE2,
    TABLE3 = 40, TABLE4, BAR3, BAR4,
};

// The same in the other three restaurants.
enum class TypeMovePos : int {
    CHAIR1, CHAIR2, CHAIR3, CHAIR4, BAR1, BAR2, BARWAIT1, BARWAIT2, PAYMENT, COFFEE,
    TRAYCOFFEE = 10, POINT1, POINT2, POINT3, POINT4, POINT5, POINT6, POINT7, POINT8, POINT9,
    POINT10 = 20, RECYCLE, SNACK, BANHKEM1, SOUP, TRAYSOUP, TABLE1, TABLE2, NONE, COFFEE1,
    COFFEE2 = 30, COFFEE3, PAN1, PAN2, PAN3, PAN4, BAR3, BAR4,
};

// What sort of thing a hand or a holding counter holds.
enum class TypeFood : int {
    NONE, BURGER, HOTDOG, SODA, POTATO, PIZZA, BAR, CUPCAKE, SNACK, FISH,
    SHRIMP = 10, SOUP, RECYCLE, BITTET, CHICKEN, BBQMEAT, BBQSHIRMP, BBQBEER,
};

// What a station clock cooks.
enum class ClockType : int {
    BURGER, HOTDOG, SODA, FIRES, MICROWAVE, PAN_FISH, PAN_LOBSTER, PANSOUP, PANBITTET, PANDUIGA,
    SHPANSOUP = 10, SHPANVOTKA, BBQMEAT, BBQSHIRMP, BBQBEER, BBQSOUP,
};

// The kitchen item that an animation hook belongs to.
enum class FoodType : int {
    DONT_KNOW, MEAT, BURGER, LECTURE, TOMATO, SAUSAGE, BUN_HOTDOG, CHETKUP, FRIED_UP, COFFEE_UP,
    BBQMEAT = 10, BBQPOTATO, BBQLECTUCE, BBQTACOS, BBQSHIRMP, BBQSAUCE, BBQVEGIE, BBQBEER, BBQRECYCLE,
};

// clang-format on

using TypeFoodLeft = TypeFood;
using TypeFoodRight = TypeFood;
using TapKind = std::variant<TypePosChar, TypeMovePos>;

// Where the chef or a customer is heading. The chef acts only on PAYMENT, which every tap uses.
enum class Target : int { TAKEACHAIR, GOTOBAR, PAYMENT, DONTSERVE, COMPLETE, START };

// Entries of the burger restaurant's ListProductObj. Its two holding counters are in ListMenuBar.
namespace burger_station {
inline constexpr int kCoffeeMachine = 1, kCoffeeCups = 18, kBin = 2, kSnacks = 3, kCupcakes = 4, kFryer = 5, kFries = 6;
inline constexpr int kPatties = 9, kBurgerPan = 10, kBurgerBuns = 11, kLettuce = 12, kTomato = 13;
inline constexpr int kSausages = 14, kHotdogPan = 15, kHotdogBuns = 16, kKetchup = 17;
inline constexpr int kBars[] = {7, 8, 19, 20};  // by bar slot
inline constexpr int kCount = 21;
}  // namespace burger_station

// Entries of the BBQ's LstItemClick.
namespace bbq_station {
inline constexpr int kMeat = 6, kMeatGrill = 7, kCorn = 8, kChili = 9, kSauce = 10;
inline constexpr int kShrimp = 11, kShrimpGrill = 12, kCucumber = 13, kLemon = 14;
inline constexpr int kBeerMachine = 15, kBeerCups = 16, kSoupPot = 17, kSoupBowls = 18, kCheese = 19, kBin = 21;
inline constexpr int kCounters[] = {20, 22};
inline constexpr int kBars[] = {0, 1, 23, 24};
inline constexpr int kCount = 25;
}  // namespace bbq_station

// Entries of the Seafood restaurant's LstItemClick. Its seats are places at tables that no scene has yet.
namespace seafood_station {
inline constexpr int kFish = 1, kFishPan = 2, kVegetables = 3, kSauce = 4;
inline constexpr int kLobster = 5, kLobsterPan = 6, kLemon = 7, kSalad = 8, kSoupPot = 9, kSoupBowls = 10;
inline constexpr int kColaMachine = 11, kColaTray = 12, kColaSpout = 24, kCheese = 13, kSnacks = 14, kBin = 15;
inline constexpr int kBars[] = {16, 17};
inline constexpr int kCounters[] = {18, 19};
inline constexpr int kSeats[] = {20, 21, 22, 23};
}  // namespace seafood_station

// The same for the SteakHouse.
namespace steak_station {
inline constexpr int kSteak = 1, kAsparagus = 2, kCorn = 3, kSauce = 4, kSteakOven = 11;
inline constexpr int kChicken = 5, kPotato = 6, kLettuce = 7, kChili = 8, kChickenOven = 12;
inline constexpr int kBin = 19, kDrinkMachine = 20, kDrinkCups = 21, kSoupPot = 22, kSoupBowls = 23, kCake = 24;
inline constexpr int kCounter = 25;
inline constexpr int kBars[] = {9, 10};
inline constexpr int kSeats[] = {15, 16, 17, 18};
}  // namespace steak_station

}  // namespace dunelark
