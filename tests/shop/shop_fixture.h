/*
 * Gives the shop tests a map to start from, with ways to read and set the wallet, to open the
 * booster tab and to tap a button twice. GoToMap reaches the level first and writes the wallet
 * after that, so the map opens with the amounts the test asked for.
 */
#pragma once

#include <fmt/core.h>

#include "../map/map_fixture.h"
#include "map/ui_map_handle.h"
#include "shop/shop_boosters.h"

namespace dunelark {

namespace Prefs = engine::Prefs;

class Shop : public MapTest {
protected:
    using Wallet = std::pair<int, int>;  // coins, gems

    static Wallet InWallet() { return {Player::GetCoin(), Player::GetGem()}; }
    static void SetWallet(Wallet wallet) {
        Prefs::SetInt(keys::kCoins, wallet.first);
        Prefs::SetInt(keys::kGems, wallet.second);
    }

    void GoToMap(Wallet wallet = {0, 0}, int level = 22) {
        Reach(level);
        SetWallet(wallet);
        OpenMap();
    }
    void WaitForTab(const std::string& tab) {
        WaitFor("shop/close");
        Wait(0.6);
        EXPECT_EQ(SpriteOf("shop/tab/" + tab), "shop/tab-selected");
    }
    void OpenBoosters() {
        WaitAndTap("map/shop");
        WaitForTab("coin");
        Tap("shop/tab/boost");
        Wait(0.6);
    }
    void DoubleTap(std::string_view name) {
        WaitFor(name);
        // The point is looked up once, so the second tap lands on the same spot even if the first
        // has already closed the button.
        const Vec2 point = *TapPoint(name);
        Tap(point);
        Tap(point);
    }
    // The visitor comes at the end of the map's opening zoom.
    void GoToMapWithVisitorDue() {
        Prefs::SetInt(keys::kNumberWinAds, 4);
        Game::isShowCustomerAds = true;
        GoToMap();
    }
};

}  // namespace dunelark
