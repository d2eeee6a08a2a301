#pragma once

// What customers order. The order tables hold these ids, except the burger restaurant's, which holds the id plus 1.
namespace dunelark {

namespace BurgerDish {
enum : int {
    kBurger = 0,
    kCoffee = 1,
    kBurgerLettuce = 2,
    kBurgerTomato = 3,
    kBurgerFull = 4,
    kHotdog = 5,
    kHotdogKetchup = 6,
    kFries = 8,
    kCupcake = 9,
    kSnack = 10,
};
}

// Meat always comes with corn. An order for kShrimpFull stands for either of the other two shrimp dishes.
namespace BbqDish {
enum : int {
    kBeer = 1,
    kMeat,
    kMeatChili,
    kMeatSauce,
    kMeatFull,
    kShrimpCucumber,
    kShrimpLemon,
    kShrimpFull,
    kSoup,
    kCheese,
};
}

namespace SeafoodDish {
enum : int {
    kCola = 1,
    kFish,
    kFishVegetables,
    kFishFull,
    kLobster,
    kLobsterLemon,
    kLobsterFull,
    kSoup,
    kCheese,
    kSnack
};
}

namespace SteakDish {
enum : int {
    kDrink = 1,
    kSteakAsparagus,
    kSteakCorn,
    kSteakAsparagusCorn,
    kSteakSauce,
    kSteakAsparagusSauce,
    kSteakCornSauce,
    kSteakFull,
    kChickenPotato,
    kChickenVegetables,
    kChickenPotatoVegetables,
    kChickenChili,
    kChickenPotatoChili,
    kChickenVegetablesChili,
    kChickenFull,
    kSoup,
    kCake,
};
}

}  // namespace dunelark
