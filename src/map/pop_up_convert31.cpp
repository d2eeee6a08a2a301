/*
 * Works out a payment from the saved level each time the popup opens; confirming it pays those
 * same amounts, erases the stars and gift marks of the levels given up, and saves the first BBQ
 * level as the player's own.
 */
#include "map/pop_up_convert31.h"

#include <algorithm>

#include "core/game_test_constan.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/ui/text.h"

namespace dunelark {

namespace Prefs = engine::Prefs;

namespace {

constexpr int kFirstBbqLevel = GameTestConstan::level_Rest1 + 1;
constexpr int kFewestLevelsPaid = 5;
constexpr int kFirstBbqGift = 40, kLevelsBetweenGifts = 5;

}  // namespace

void PopUpConvert31::OnEnable() {
    _level = Prefs::GetInt(keys::kLevels);
    // Twelve levels past the burger restaurant pay 1200 coins and 36 / 5 = 7 gems, rounded down.
    // Fewer than five count as five, for 500 coins and 3 gems.
    const int levels = std::max(_level - GameTestConstan::level_Rest1, kFewestLevelsPaid);
    coinsConvert->SetNumber(Coins = 100 * levels);
    gemsConvert->SetNumber(Gems = 3 * levels / 5);
    Get<Popup>()->Open();
}

void PopUpConvert31::clickConvert() {
    for (int level = kFirstBbqGift; level <= _level; level += kLevelsBetweenGifts)
        Prefs::DeleteKey(keys::GemsPaid(level));
    for (int level = kFirstBbqLevel; level <= _level; ++level) Prefs::DeleteKey(keys::Stars(level));
    GameTestConstan::AddCoin(Coins);
    GameTestConstan::AddGem(Gems);
    UserDataUtils::SetInt(keys::kLevels, kFirstBbqLevel);
    UserDataUtils::SetInt(keys::kConvert31, 1);
    Get<Popup>()->Close();
}

}  // namespace dunelark
