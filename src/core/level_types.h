#pragma once

#include <array>

// The types of level and what play gives a level, as play keeps them: the launch check reads the same.
namespace dunelark {

// What a level asks for: a measure to reach, or a condition to keep.
enum class LEVEL_TYPE { NONE, COIN, LIKE, DISH, NO_BURN, NO_RECYLE, NO_CUSTOMER_LEAVE };

enum class Budget { Customers, Seconds };

// The three rules that a level's type fixes.
struct LevelType {
    Budget budget = Budget::Customers;
    LEVEL_TYPE measure = LEVEL_TYPE::NONE;
    LEVEL_TYPE condition = LEVEL_TYPE::NONE;
};

// Types 1 to 18, by their number from 1.
inline constexpr std::array<LevelType, 18> kLevelTypes = [] {
    using enum Budget;
    using enum LEVEL_TYPE;
    return std::array<LevelType, 18>{{
        {Customers, COIN, NONE},               // 1
        {Seconds, COIN, NONE},                 // 2
        {Customers, LIKE, NONE},               // 3
        {Customers, DISH, NONE},               // 4
        {Customers, COIN, NO_CUSTOMER_LEAVE},  // 5
        {Seconds, COIN, NO_BURN},              // 6
        {Seconds, COIN, NO_RECYLE},            // 7
        {Seconds, COIN, NO_CUSTOMER_LEAVE},    // 8
        {Customers, COIN, NO_RECYLE},          // 9
        {Seconds, LIKE, NONE},                 // 10
        {Customers, COIN, NO_BURN},            // 11
        {Seconds, LIKE, NO_CUSTOMER_LEAVE},    // 12
        {Customers, LIKE, NO_CUSTOMER_LEAVE},  // 13
        {Customers, DISH, NO_CUSTOMER_LEAVE},  // 14
        {Customers, LIKE, NO_RECYLE},          // 15
        {Customers, DISH, NO_RECYLE},          // 16
        {Customers, DISH, NO_BURN},            // 17
        {Seconds, DISH, NONE},                 // 18
    }};
}();

// What play gives a level beyond its budget: the rescue's customers, or seconds on a time level; an order's tip, the
// larger for a content customer; and the coins of the combos of 3, 4 and 5 serves in quick succession.
inline constexpr int kRescueCustomers = 3, kRescueSeconds = 30;
inline constexpr int kSadTip = 1, kHappyTip = 3;
inline constexpr int kShortestCombo = 3;
inline constexpr std::array kComboCoins = {5, 8, 12};

// A customer at the bar pays this long after her last dish, and her patience runs on until then: she leaves with
// nothing if it runs out first. The patience booster, which refills it, can be used from its level on.
inline constexpr float kPayingWaitSeconds = 1.6f;
// The levels whose lessons bring in the boosters of play, each usable from its level on.
inline constexpr int kSpeedBoosterLevel = 4, kPatienceBoosterLevel = 5, kFastCookBoosterLevel = 6;
// The level from which the cupcake truck comes, whose lesson shows it, and the most cupcakes that it holds.
inline constexpr int kCupcakeTruckLevel = 16, kCupcakeTruckHolds = 25;

}  // namespace dunelark
