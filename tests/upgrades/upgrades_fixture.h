#pragma once

#include <fmt/core.h>

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "map/ui_map_handle.h"
#include "support/level_test.h"

namespace dunelark {

using Setting = GameTestSetting;
namespace Prefs = engine::Prefs;
using Wallet = std::pair<int, int>;  // coins, gems

// In the fixture an item's second level costs 50 coins, and its third 100 coins and 2 gems.
class UpgradesTest : public LevelTest {
protected:
    static constexpr double kFollowUpSeconds = 2.6;

    static void SetWallet(Wallet wallet) {
        Prefs::SetInt(keys::kCoins, wallet.first);
        Prefs::SetInt(keys::kGems, wallet.second);
    }
    static Wallet InWallet() { return {GameTestConstan::GetCoin(), GameTestConstan::GetGem()}; }
    static std::string Item(int id) { return fmt::format("upgrade/item/{}", id); }

    // From the title, or from wherever the game is, and past whatever greets the player.
    void GoToMap(int levelReached) {
        SkipTutorials();
        Prefs::SetInt(keys::kLevels, levelReached);
        if (IsRunning()) {
            engine::Scenes::Load(GameTestConstan::id_map);
        } else {
            Launch();
            WaitAndTap("title/play");
        }
        WaitForScene(GameTestConstan::id_map);
        for (int calmSeconds = 0, seconds = 0; calmSeconds < 5; ++seconds) {
            if (seconds > 60) throw driver::Refusal("the map never came to rest");
            Wait(1);
            calmSeconds = CanTap("map/outfits") ? calmSeconds + 1 : 0;
            for (const char* wayOut : {"claim", "close", "ok", "continue"}) {
                if (CanTap(wayOut)) Tap(wayOut);
            }
        }
    }

    void WaitForScreen() {
        WaitFor("upgrade/close");
        WaitUntil([] { return !Setting::isClickUpgrade; });
    }
    // The map has no way in to the two later restaurants yet.
    void OpenScreen(int restaurant) {
        Setting::IDRestaurant = restaurant;
        UIMapHandle::Instance->OnShowUpgrade();
        WaitForScreen();
    }
    void Buy(int id) {
        Tap(Item(id));
        Tap("upgrade/buy");
        Wait(kFollowUpSeconds);
    }

    void ExpectNoOverflow() const {
        for (const driver::UiItem& item : Ui()) EXPECT_FALSE(item.overflow) << item.path;
    }
};

}  // namespace dunelark
