/*
 * Numbers the tutorial's panels, with one namespace for each restaurant and one for the map;
 * TutorialClick passes such numbers to TutorialHC::SetStep. The ranges overlap between namespaces,
 * so a constant means something only in its own place. Within burger_step the numbers do not
 * follow the order of play, and two names may share one number and therefore one panel.
 */
#pragma once

// The hint panels, by what each asks of the player.
namespace dunelark {

// One more than the highest level step, kTakeFries at 61, so a higher number needs a higher count.
inline constexpr int kLevelSteps = 62;

namespace burger_step {

// The very first burger is explained at length, later ones briefly.
inline constexpr int kFirstPatty = 2, kFirstPattyCooks = 4, kTakeFirstPatty = 19, kFirstBun = 5, kServeFirst = 6;
// The brief burger runs straight from 52 to 55, while the first one goes 2, 4, 19, 5.
inline constexpr int kSecondPatty = 9, kPatty = 52, kPattyCooks = 53, kTakePatty = 54, kBun = 55;
inline constexpr int kCoffee = 56, kServeSecond = 57, kAwaitCustomer = 22;
inline constexpr int kLettuce = 32, kTomato = 33, kServe = 31;

inline constexpr int kParkBurger = 15, kFetchBurger = 59;
inline constexpr int kFirstSausage = 58, kSausage = 27, kSausageCooks = 30, kTakeSausage = 28, kHotdogBun = 29;
inline constexpr int kKetchup = 34;

inline constexpr int kStartFryer = 35, kTakeFries = 61, kCupcake = 36, kSnack = 37, kCheerUpWithCupcake = 16;
inline constexpr int kSpeedBooster = 38, kPatienceBooster = 17, kFastCookBooster = 42;

// The scripted lesson on the counters.
inline constexpr int kTookFromFirstCounter = 7, kTookFromSecondCounter = 6, kTookCoffee = 10;
inline constexpr int kCountersAreReady = 1, kServedFirstSlot = 9, kServedSecondSlot = 12;

// Steps that only a panel's own control leads to.
inline constexpr int kAfterIntroduction = 3, kCollectCoins = 7, kFirstOrderTaken = 18, kSecondOrderTaken = 21;
// TutorialClick::NextStep1 shows kWatchSecondSlot and, two seconds later, kServedSecondSlot. The
// numbers 11 and 18 are used again below for kBurntPatty and kBurntSausage.
inline constexpr int kWatchSecondSlot = 11, kReward = 44, kAfterFreeze = 60;

// One-off hints
inline constexpr int kBurntPatty = 11, kBurntSausage = 18;
inline constexpr int kNoBurning = 47, kNoWaste = 48, kNoAngryCustomer = 49;

}  // namespace burger_step

namespace bbq_step {

// There is no customer or seat step here, so cooking starts at 0; the two restaurants below begin
// with those.
inline constexpr int kMeat = 0, kMeatCooks = 1, kTakeMeat = 2, kCorn = 3, kChili = 4, kSauce = 5, kServe = 6;
inline constexpr int kShrimp = 7, kShrimpCooks = 8, kTakeShrimp = 9, kCucumber = 10, kLemon = 11;
inline constexpr int kCheese = 12, kSoup = 13;

}  // namespace bbq_step

namespace seafood_step {

// kSeat is the step that TutorialClick sets once the first order has been taken.
inline constexpr int kCustomer = 0, kSeat = 1, kFish = 2, kFishCooks = 3, kTakeFish = 4, kVegetables = 5, kSauce = 6;
inline constexpr int kServe = 7, kLobster = 8, kLobsterCooks = 9, kTakeLobster = 10, kLemon = 11, kSalad = 12;
inline constexpr int kCheese = 13, kSoup = 14;

}  // namespace seafood_step

namespace steak_step {

inline constexpr int kCustomer = 0, kSeat = 1, kSteak = 2, kSteakCooks = 3, kTakeSteak = 4, kAsparagus = 5, kCorn = 6;
inline constexpr int kSauce = 7, kServe = 8, kChicken = 9, kChickenCooks = 10, kTakeChicken = 11, kPotato = 12;
inline constexpr int kLettuce = 13, kChili = 14, kSoup = 15, kCake = 16;

}  // namespace steak_step

namespace map_step {

inline constexpr int kLevelButton = 0, kBudget = 1, kGoal = 2, kStars = 3, kFirstPlay = 4;
inline constexpr int kBeforeUpgrade = 5, kUpgradeButton = 6, kMapUpgradeButton = 7, kCloseUpgrades = 8;
inline constexpr int kNoBurnBooster = 9, kTimerBooster = 10, kPriceBooster = 11, kBoosterChosen = 12, kPlay = 13;
inline constexpr int kTruck = 14, kUpgradesOpening = 15, kUpgradeList = 16, kBuyUpgrade = 17;
// One past kBuyUpgrade, the last number.
inline constexpr int kCount = 18;

}  // namespace map_step
}  // namespace dunelark
