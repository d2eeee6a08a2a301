/*
 * Taps buy with three wallets that fall short and checks the shop tab that opens.
 */
#include "core/products.h"
#include "upgrades_fixture.h"

namespace dunelark {
namespace {

TEST_F(UpgradesTest, AShortfallOpensTheShopOnWhatIsMissingAndChangesNothing) {
    Setting::Meat_Up = 2;
    GoToMap(17);
    OpenScreen(kBurgerRestaurant);
    // Cleared after the screen opens, so the final Ok must come from the taps below.
    Prefs::DeleteKey(keys::kTutorialUpgrade);

    // The third level costs 100 coins and 2 gems: 99 coins fall one short, 1 gem likewise; short
    // of both, coins come first.
    const struct {
        Wallet wallet;
        const char* tab;
    } cases[] = {{{99, 2}, "shop/tab/coin"}, {{100, 1}, "shop/tab/gem"}, {{99, 1}, "shop/tab/coin"}};
    for (const auto& [wallet, tab] : cases) {
        SetWallet(wallet);
        Tap(Item(BurgerProduct::kPatty));
        Tap("upgrade/buy");
        WaitFor("shop/close");
        Wait(1);
        EXPECT_EQ(SpriteOf(tab), "shop/tab-selected");
        EXPECT_FALSE(Shows("upgrade/close"));
        EXPECT_EQ(InWallet(), wallet);
        EXPECT_EQ(Setting::Meat_Up, 2);
        Tap("shop/close");
        WaitForScreen();
    }
    EXPECT_EQ(Prefs::GetString(keys::kTutorialUpgrade), "Ok");
}

}  // namespace
}  // namespace dunelark
