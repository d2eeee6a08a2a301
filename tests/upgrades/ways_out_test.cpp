/*
 * Plays a level to its loss or win, opens the upgrades from the result popup and checks where
 * closing them leads. Both helpers set the level reached, play, and return once the upgrade screen
 * has settled. The counters behind the popups that follow a win are set before the level is
 * played, and the wallet that decides between them after it.
 */
#include "core/common.h"
#include "core/products.h"
#include "level/ui_game_play_handle.h"
#include "upgrades_fixture.h"

namespace dunelark {
namespace {

class ResultUpgradesTest : public UpgradesTest {
protected:
    void OpenAfterLoss(int level) {
        Prefs::SetInt(keys::kLevels, level);
        StartLevel(level);
        // Each offer that holds up the loss is declined and play resumed, until another outcome
        // ends the loop.
        while (Play(driver::Skill::Idle).outcome == driver::Outcome::Offer) {
            Tap("offer/close");
            Wait(0.5);
        }
        WaitAndTap("lose/upgrade");
        WaitForScreen();
    }
    void OpenAfterWin(int level) {
        Prefs::SetInt(keys::kLevels, level);
        StartLevel(level);
        // ASSERT_EQ returns from the function it stands in, so this helper has to return void.
        ASSERT_EQ(Play(driver::Skill::Expert).outcome, driver::Outcome::Won);
        WaitAndTap("win/upgrade");
        WaitForScreen();
    }
};

TEST_F(ResultUpgradesTest, APanBoughtAfterALossCooksFasterInTheReplay) {
    // Exactly the price of a second level, so the pan can be bought once.
    SetWallet({50, 0});
    OpenAfterLoss(16);
    Buy(BurgerProduct::kBurgerPan);
    EXPECT_TRUE(Setting::isUpgradePanburger);
    Tap("upgrade/close");
    WaitAndTap("lose/replay");
    // The lost level's flag has to clear first, or the checks below could read that level instead
    // of the replay.
    WaitUntil([&] { return !Setting::isGameLose; });
    WaitForPlay();

    EXPECT_EQ(Common::TimeCookBurger, 3);
    EXPECT_EQ(Common::TimeBurntBurger, 15);
    EXPECT_FALSE(Setting::isUpgradePanburger) << "the kitchen has celebrated it";
    EXPECT_THAT(Ui(), testing::Contains(testing::Field(&driver::UiItem::sprite, "Burger/Up2/burgerpan")));
    EXPECT_EQ(GameTestConstan::GetHeart(), GameTestConstan::maxHeart - 1);
}

// The upgrade screen is still closing as the shop opens over it.
TEST_F(ResultUpgradesTest, AShopClosedAsSoonAsAShortfallOpensItLeadsBackToTheUpgradesAndTheLoss) {
    SetWallet({0, 0});
    OpenAfterLoss(16);
    Tap(Item(BurgerProduct::kBurgerPan));
    Tap("upgrade/buy");
    WaitUntil([this] { return CanTap("shop/close"); });
    Tap("shop/close");
    WaitForScreen();
    Tap("upgrade/close");
    WaitFor("lose/replay");
}

TEST_F(ResultUpgradesTest, AnOutfitOfferedAfterAWinLeadsToTheShopAndBack) {
    // Five wins counted, so the one played next is the sixth, which brings the outfits.
    Setting::_showRate = 5;
    OpenAfterWin(16);
    // Set after the win, so the first tap on buy finds an empty wallet and leads to the shop.
    SetWallet({0, 0});
    Tap("upgrade/close");
    WaitAndTap("outfit/buy/14");
    WaitAndTap("shop/close");
    SetWallet({100, 0});
    WaitAndTap("outfit/buy/14");
    WaitAndTap("outfit/select");
    WaitAndTap("win/continue");
    WaitForScene(GameTestConstan::id_map);
    EXPECT_EQ(Prefs::GetInt(keys::kOutfitInUse), 14);
}

struct AfterWin {
    int level, wins;                  // in the fixture every sixth win brings the outfits, and every third an offer
    std::vector<const char*> taps{};  // on the way to the map
    int gems = 0;
    const char* key = nullptr;  // that the save holds
};

class AfterWinTest : public ResultUpgradesTest, public testing::WithParamInterface<AfterWin> {};

TEST_P(AfterWinTest, ClosingLeadsOnByTheCountOfWins) {
    const auto& [level, wins, taps, gems, key] = GetParam();
    if (key) Prefs::SetInt(key, 1);
    // One less than the wanted count, as the level played next adds the last win.
    Setting::_showRate = Setting::_showSP = wins - 1;
    OpenAfterWin(level);
    SetWallet({0, gems});
    Tap("upgrade/close");
    for (const char* name : taps) WaitAndTap(name);
    WaitForScene(GameTestConstan::id_map);
    EXPECT_EQ(Setting::_showRate, wins % 6);
    // Only the third win with popups to tap starts this count again: level 51 expects none and
    // stays at 3, and a sixth win stays at 6, though the count above wraps to 0.
    EXPECT_EQ(Setting::_showSP, !taps.empty() && wins == 3 ? 0 : wins);
}

INSTANTIATE_TEST_SUITE_P(Wins, AfterWinTest,
                         testing::Values(AfterWin{16, 1}, AfterWin{16, 3, {"win/continue"}},
                                         AfterWin{16, 6, {"outfit/close"}}, AfterWin{16, 6, {"booster-shop/close"}, 16},
                                         AfterWin{
                                             16, 3, {"special-offer/close", "win/continue"}, 0, keys::kBuyStarterPack},
                                         AfterWin{51, 3}));

}  // namespace
}  // namespace dunelark
