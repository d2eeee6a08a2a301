#pragma once

#include "core/counts.h"
#include "core/keys.h"

namespace dunelark {

// How many of a booster the player has. It reads and assigns like an int, lives in the save, never falls below 0 and
// stops at the largest count.
class BoosterStock {
public:
    static constexpr int kStartingStock = keys::kStartingStock;

    constexpr explicit BoosterStock(const char* saveKey) : key(saveKey) {}
    BoosterStock(const BoosterStock&) = default;
    BoosterStock& operator=(const BoosterStock&) = delete;

    const char* const key;

    int Get() const;
    void Set(int stock) const;

    operator int() const { return Get(); }
    void operator=(int stock) const { Set(stock); }
    void operator+=(int amount) const { Set(AddCount(Get(), amount)); }
    void operator-=(int amount) const { Set(AddCount(Get(), -std::int64_t{amount})); }
};

// The player's boosters and the chef's outfit, kept in the save.
struct GameTestData {
    static constexpr int DEFAULT_BOOST_QUANTITY = BoosterStock::kStartingStock;
    static constexpr int TOTAL_LEVEL_RESTAURANT = 150;
    static constexpr int TOTAL_LEVEL_BURGER = 30, TOTAL_LEVEL_BBQ = 40, TOTAL_LEVEL_SEAFOOD = 40;
    static constexpr int MAX_UPGRADE_BUGER = 26, MAX_UPGRADE_BBQ = 26;
    static constexpr int MAX_UPGRADE_SEAFOOD = 24, MAX_UPGRADE_STEAKHOUSE = 26;
    static constexpr float TIME_HOLD_DELAY = 0.5f;

    // Used during a level.
    static constexpr BoosterStock boostShoeTestSpeed{keys::kBoostSpeed};
    static constexpr BoosterStock boostTestPatience{keys::kBoostPatience};
    static constexpr BoosterStock boostTestFastCook{keys::kBoostFastCook};
    // Offered when a level is about to be lost.
    static constexpr BoosterStock boostNeedMoreTestCus{keys::kBoostCustomers};
    static constexpr BoosterStock boostNeedMoreTestTime{keys::kBoostSeconds};
    static constexpr BoosterStock boost2ndChance{keys::kBoostChance};
    // Chosen before a level.
    static constexpr BoosterStock boostTestNoFire{keys::kBoostNoFire};
    static constexpr BoosterStock boostTestTimer{keys::kBoostTimer};
    static constexpr BoosterStock boostTestPrice{keys::kBoostPrice};

    // Outfits
    static constexpr int kFirstOutfitId = keys::kFirstOutfitId, kLastOutfitId = keys::kLastOutfitId;
    static bool IsBoughtCharacter(int outfitId);
    static void OnSaveBoughtCharacter(int outfitId);
    static void OnSetUseTestCharacter(int outfitId);
    static int OnGetUseCharacter();  // from 1 to 6

    // The bonus of the outfit in use; an outfit gives one of the three at most.
    static float OnGetDeltaSpeed();     // seconds off the walking time
    static float OnGetDeltaTimeWait();  // seconds of patience
    static float OnGetDeltaTipCombo();

    // The highest level reached, as far as the map goes.
    static int OnTestGetLevel();

    static bool isSubscriber();
    static void SetSubscriber();
};

// Every booster stock that the player has.
inline constexpr const BoosterStock* kBoosterStocks[] = {
    &GameTestData::boostShoeTestSpeed,   &GameTestData::boostTestPatience,     &GameTestData::boostTestFastCook,
    &GameTestData::boostNeedMoreTestCus, &GameTestData::boostNeedMoreTestTime, &GameTestData::boost2ndChance,
    &GameTestData::boostTestNoFire,      &GameTestData::boostTestTimer,        &GameTestData::boostTestPrice};

}  // namespace dunelark
