#pragma once

#include <array>
#include <vector>

#include "engine/time/date_time.h"
#include "shop/shop_boosters.h"

namespace dunelark {

// What the store could sell.
enum class PACK_IAP {
    COINS_PACK1,
    COINS_PACK2,
    COINS_PACK3,
    COINS_PACK4,
    COINS_PACK5,
    COINS_PACK6,
    GEMS_PACK1,
    GEMS_PACK2,
    GEMS_PACK3,
    GEMS_PACK4,
    GEMS_PACK5,
    GEMS_PACK6,
    STARTERPACK,
    SPECIAL_OFFER,
    COMBO_PACK1,
    COMBO_PACK2,
    COMBO_PACK3,
    COMBO_PACK4
};

inline constexpr int kPacksPerCurrency = 6, kCombos = 4;

constexpr PACK_IAP operator+(PACK_IAP first, int offset) {
    return static_cast<PACK_IAP>(static_cast<int>(first) + offset);
}

struct Pack {
    const char* product = "";
    int coins = 0, gems = 0;
    std::vector<StockedBooster> boosters{};
    int boosterCount = 0;  // of each

    // Empty for a value that names no pack.
    static Pack Of(PACK_IAP pack);
    // The same with the sale's amounts.
    static Pack OnSale(PACK_IAP pack);
    // How much more a coin or gem pack gives for its price than the smallest, in percent.
    static int Extra(PACK_IAP pack);
};

inline constexpr const char* kStarterPackOnSale = "com.vortanix.starterpacksale";
inline constexpr const char* kSpecialOfferOnSale = "com.vortanix.specialsale";

// When the sale kept under this save key ends. It runs for 75 hours from the first call.
engine::DateTime StartSale(const char* key);

}  // namespace dunelark
