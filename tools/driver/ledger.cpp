/*
 * Takes the wallet and progress from the save, then walks through the owned kitchen items and adds
 * the price of their ranks to the wallet figures. The sums therefore depend on both the save and
 * the upgrade tables.
 */
#include "driver/ledger.h"

#include <algorithm>

#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"

namespace driver {

using namespace dunelark;

Ledger Ledger::Read() {
    enum Column { kCoins = 3, kGems = 6 };
    Ledger ledger{.level = GameTestConstan::getMaxLevelPassed(),
                  .stars = GameTestConstan::getListLevelStarPassed(),
                  .coins = GameTestConstan::GetCoin(),
                  .gems = GameTestConstan::GetGem(),
                  .hearts = GameTestConstan::GetHeart()};
    // The last entry goes, which leaves the levels before the current one. The list must not be
    // empty here.
    ledger.stars.pop_back();
    for (const BoosterStock* stock : kBoosterStocks) ledger.stocks.push_back(stock->Get());
    for (const int restaurant : {kBurgerRestaurant, kBbqRestaurant}) {
        // The ranks bought, asked for as the upgrade screens ask.
        for (const auto& [product, item] : KitchenValues::Items(restaurant)) {
            // Rank 1 is not counted as a purchase: an item at rank 3 adds ranks 2 and 3, and one
            // at rank 1 adds nothing.
            for (int rank = 2; rank <= *item; ++rank) {
                for (const Row& row :
                     ConnectDB::Select(ConnectDB::UpgradeTable(restaurant), {{"IdProduct", product}, {"Rank", rank}})) {
                    ++ledger.upgrades;
                    ledger.coins += row.Int(kCoins);
                    ledger.gems += row.Int(kGems);
                }
            }
        }
    }
    return ledger;
}

}  // namespace driver
