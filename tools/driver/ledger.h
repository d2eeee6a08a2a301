#pragma once

#include <vector>

namespace driver {

// What the player has to show for their play. In a campaign none of it ever falls.
struct Ledger {
    int level = 1;
    std::vector<int> stars;  // of each level before that one
    int upgrades = 0;
    // The wallet and the price of those upgrades together, which a purchase leaves as they were.
    long coins = 0, gems = 0;
    // Spent in play, so that only a repair of the save is held to these.
    int hearts = 0;
    std::vector<int> stocks;  // of each booster

    static Ledger Read();
};

}  // namespace driver
