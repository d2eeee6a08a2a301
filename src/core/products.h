#pragma once

// What can be upgraded: the `IdProduct` of each restaurant's upgrade table.
namespace dunelark {

// Products kFirstOutfit to kLastOutfit are the chef's outfits; her own, which she wears from the start and which has no
// row, is numbered just before them.
namespace BurgerProduct {
enum : int {
    kCoffeeMachine = 1,
    kBurgerPan,
    kHotdogPan,
    kFryer,
    kBurgerBun,
    kPatty,
    kLettuce,
    kTomato,
    kHotdogBun,
    kSausage,
    kKetchup,
    kCoffee,
    kFries,
    kFirstOutfit,
    kSpeedOutfit,  // the two speed outfits, this one and the next
    kFasterOutfit,
    kPatienceOutfit,
    kTipOutfit,
    kLastOutfit = kTipOutfit,
    kCupcake,
    kSnack,
};
}

namespace BbqProduct {
enum : int {
    kBeerMachine = 1,
    kMeatGrill,
    kShrimpGrill,
    kSoupPot,
    kMeat,
    kCorn,
    kChili,
    kSauce,
    kShrimp,
    kCucumber,
    kLemon,
    kSoup,
    kBeer,
    kCheese,
};
}

namespace SeafoodProduct {
enum : int {
    kSodaMachine = 1,
    kFishPan,
    kLobsterPan,
    kSoupPot,
    kFish,
    kVegetables,
    kSauce,
    kLobster,
    kLemon,
    kSalad,
    kCola,
    kSoup,
    kCheese,
};
}

namespace SteakProduct {
enum : int {
    kDrinkMachine = 1,
    kSteakPan,
    kChickenPan,
    kSoupPot,
    kSteak,
    kAsparagus,
    kCorn,
    kSauce,
    kChicken,
    kVegetables,
    kChili,
    kDrink,
    kPotato,
    kSoup,
    kCake,
};
}

}  // namespace dunelark
