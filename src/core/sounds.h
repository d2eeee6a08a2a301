#pragma once

// The game's music and effects, by their paths under assets/audio.
namespace dunelark::sounds {

inline constexpr const char* kMapMusic = "music/map";
inline constexpr const char* kKitchenMusic = "music/kitchen";

inline constexpr const char* kCongratulation = "effects/congratulation";  // a win or a prize
inline constexpr const char* kTrash = "effects/trash";
inline constexpr const char* kClick = "effects/click";
inline constexpr const char* kCookDone = "effects/cook_done";
inline constexpr const char* kCoins = "effects/coins";  // a payment is collected
inline constexpr const char* kUpgrade = "effects/upgrade";
inline constexpr const char* kChefWin = "effects/chef_win";
inline constexpr const char* kBubble = "effects/bubble";  // a notice pops up
inline constexpr const char* kUnlock = "effects/unlock";  // a new food is announced
inline constexpr const char* kReward = "effects/reward";  // a reward is claimed
inline constexpr const char* kCupcakes = "effects/cupcakes";
inline constexpr const char* kWheel = "effects/wheel";  // the prize wheel shows its prize
inline constexpr const char* kWheelTurn = "effects/wheel_turn";
inline constexpr const char* kError = "effects/error";  // a level's condition is broken
inline constexpr const char* kSecondChance = "effects/second_chance";
inline constexpr const char* kWhoosh = "effects/whoosh";  // a loading screen opens
inline constexpr const char* kPurchase = "effects/purchase";
inline constexpr const char* kGoal = "effects/goal";  // the goal banner opens
inline constexpr const char* kLose = "effects/lose";
inline constexpr const char* kFood = "effects/food";      // a station is tapped
inline constexpr const char* kCamera = "effects/camera";  // a customer takes a photo
inline constexpr const char* kServed = "effects/served";
inline constexpr const char* kTicking = "effects/ticking";  // the last six seconds
inline constexpr const char* kTimeUp = "effects/time_up";
inline constexpr const char* kLevelStart = "effects/level_start";
inline constexpr const char* kPage = "effects/page";
inline constexpr const char* kChefHappy = "effects/chef_happy";
inline constexpr const char* kCombo3 = "effects/combo_3";
inline constexpr const char* kCombo4 = "effects/combo_4";
inline constexpr const char* kCombo5 = "effects/combo_5";

inline constexpr const char* kAddMeat = "cooking/add_meat";
inline constexpr const char* kAddSauce = "cooking/add_sauce";
inline constexpr const char* kAddTomato = "cooking/add_tomato";
inline constexpr const char* kMeatBurn = "cooking/meat_burn";
inline constexpr const char* kMeatFinish = "cooking/meat_finish";
inline constexpr const char* kDrinkStart = "cooking/drink_start";
inline constexpr const char* kDrinkFinish = "cooking/drink_finish";
inline constexpr const char* kDrinking = "cooking/drinking";
inline constexpr const char* kFryBegin = "cooking/fry_begin";
inline constexpr const char* kFryEnd = "cooking/fry_end";
inline constexpr const char* kFryWork = "cooking/fry_work";
inline constexpr const char* kClickDrink = "cooking/click_drink";
inline constexpr const char* kMeatBegin = "cooking/meat_begin";
inline constexpr const char* kMeatDone = "cooking/meat_done";

}  // namespace dunelark::sounds
