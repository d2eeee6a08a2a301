#pragma once

#include <array>

#include "core/game_test_data.h"
#include "core/game_test_setting.h"

namespace dunelark {

// Every booster that can be stocked. The first eight are the booster shop's cards.
enum class StockedBooster { NoFire, Timer, Price, Speed, Patience, FastCook, Customers, Seconds, Chance };

struct ShopBooster {
    const BoosterStock& stock;
    const int& priceOfThree;
    const char *icon, *nameTerm, *descriptionTerm;
    const char* unlockKey = nullptr;   // none for one that is always on sale
    const int* unlockLevel = nullptr;  // of one that is chosen before a level
    int lessonLevel = 0;               // of one that is taught in a level; getting past that level opens it too
};

inline constexpr std::array<ShopBooster, 9> kShopBoosters = [] {
    using Data = GameTestData;
    using Game = GameTestSetting;
    return std::array<ShopBooster, 9>{{
        {Data::boostTestNoFire, Game::PriceNoFire, "icons/boost-no-fire", "Boost2", "Shop6", keys::kUnlockNofire,
         &Game::LevBossterNofire},
        {Data::boostTestTimer, Game::PriceTimer, "icons/boost-timer", "Boost3", "Shop7", keys::kUnlockTimer,
         &Game::LevBossterTimer},
        {Data::boostTestPrice, Game::PriceDoubleCoin, "icons/boost-price", "Boost4", "Shop8", keys::kUnlockPrice,
         &Game::LevBossterPrice},
        {Data::boostShoeTestSpeed, Game::PriceSpeed, "icons/boost-speed", "Boost1", "Tus26", keys::kTutorialSpeed,
         nullptr, 4},
        {Data::boostTestPatience, Game::PricePartience, "icons/boost-patience", "Boost10", "Tus27",
         keys::kTutorialPatience, nullptr, 5},
        {Data::boostTestFastCook, Game::PriceFastcook, "icons/boost-fast-cook", "Boost11", "Tus28",
         keys::kTutorialFastcook, nullptr, 6},
        {Data::boostNeedMoreTestCus, Game::Price3Customer, "icons/boost-customers", "Boost9", "Boost5"},
        {Data::boostNeedMoreTestTime, Game::Price30s, "icons/boost-seconds", "Boost8", "Boost6"},
        {Data::boost2ndChance, Game::priceChance, "icons/boost-chance", "", ""},
    }};
}();

constexpr const ShopBooster& InfoOf(StockedBooster booster) {
    return kShopBoosters.at(static_cast<std::size_t>(booster));
}

}  // namespace dunelark
