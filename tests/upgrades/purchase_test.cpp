/*
 * Buys kitchen upgrades through the upgrade screen and checks the wallet, the live kitchen values
 * and the saved ones after each purchase. Other tests cover what the panel says, which item is
 * recommended or locked, the unboxing and the chests. Upgrade levels are written to the save
 * before GoToMap, so that the game starts from them, while the wallet is filled afterwards.
 */
#include "core/kitchen_values.h"
#include "core/products.h"
#include "core/sounds.h"
#include "upgrades/upgrade_screen.h"
#include "upgrades_fixture.h"

namespace dunelark {
namespace {

using testing::EndsWith;

// Products are numbered from 1 to items, which lets the catalogue test walk through them by id.
struct Restaurant {
    int id, items;
};

class CatalogueTest : public UpgradesTest, public testing::WithParamInterface<Restaurant> {
protected:
    // What a purchase leaves in the kitchen must be what the next level would load.
    static void ExpectKitchenAt(int restaurant, int product, int level) {
        // Counting the matching rows keeps a product that has none from passing without a single
        // comparison.
        int checked = 0;
        for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
            if (value.product != product) continue;
            SCOPED_TRACE(value.key);
            ++checked;
            EXPECT_EQ(Prefs::GetInt(value.item->key), level);
            if (value.kind == KitchenValue::Kind::Price) {
                EXPECT_EQ(*value.price, 5 * level);
                // For the burger restaurant's products below the sausage, only the live price is
                // compared and the saved one is passed over.
                if (restaurant == kBurgerRestaurant && product < BurgerProduct::kSausage) continue;
                EXPECT_EQ(Prefs::GetInt(value.key), 5 * level);
            } else {
                // Cooking gets shorter and burning gets longer: level 2 gives 3 and 15 seconds,
                // level 3 gives 2 and 20.
                const int seconds = value.kind == KitchenValue::Kind::CookTime ? 5 - level : 5 + 5 * level;
                EXPECT_EQ(*value.time, seconds);
                EXPECT_EQ(Prefs::GetFloat(value.key), seconds);
            }
        }
        EXPECT_GT(checked, 0);
    }
};

TEST_P(CatalogueTest, EveryItemIsBoughtToItsBestWithExactlyEnough) {
    const auto [restaurant, items] = GetParam();
    GoToMap(35);
    // An item costs 50 coins for level 2, then 100 coins and 2 gems for level 3. Thirteen items
    // thus need 1950 coins and 26 gems, and both counters must end at 0.
    SetWallet({150 * items, 2 * items});
    OpenScreen(restaurant);
    // The id after the last must be absent, or an item added to the screen would go unbought here.
    EXPECT_FALSE(Shows(Item(items + 1)));

    for (int id = 1; id <= items; ++id) {
        SCOPED_TRACE(id);
        // The wallet is read once for both purchases, so the second expectation takes off the sum,
        // 50 + 100 = 150, and not 100.
        const auto [coins, gems] = InWallet();
        Buy(id);
        EXPECT_EQ(InWallet(), Wallet(coins - 50, gems));
        ExpectKitchenAt(restaurant, id, 2);
        Buy(id);
        EXPECT_EQ(InWallet(), Wallet(coins - 150, gems - 2));
        ExpectKitchenAt(restaurant, id, 3);

        // A purchase can move the selection on to the next recommended item, so this one is
        // selected again before its panel is read.
        Tap(Item(id));
        EXPECT_TRUE(Shows("upgrade/best"));
        EXPECT_FALSE(Shows("upgrade/buy"));
        ExpectNoOverflow();
    }
    EXPECT_EQ(TextOf("upgrade/coins"), "0");
    EXPECT_EQ(TextOf("upgrade/gems"), "0");
    // With everything at its best nothing is left to recommend, and the index is then 0.
    EXPECT_EQ(UpgradeScreen::Current()->index, 0);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, CatalogueTest,
                         testing::Values(Restaurant{1, 13}, Restaurant{2, 13}, Restaurant{3, 12}, Restaurant{4, 13}));

TEST_F(UpgradesTest, ThePanelSaysWhatTheNextLevelChanges) {
    Prefs::SetInt("BBQPanShirmp_Up", 2);
    Prefs::SetInt("BBQPotSoup_Up", 2);
    GoToMap(35);
    OpenScreen(kBbqRestaurant);

    // Puts a row into one string: empty when the row is hidden, "Slots 2" when the value is at its
    // maximum, and "Time Cook 4>3" when the next level changes it.
    const auto row = [&](int number) {
        const std::string name = fmt::format("upgrade/row/{}", number);
        if (!Shows(name)) return std::string();
        if (Shows(name + "/maximum")) return fmt::format("{} {}", TextOf(name), TextOf(name + "/maximum"));
        return fmt::format("{} {}>{}", TextOf(name), TextOf(name + "/change/current"), TextOf(name + "/change/next"));
    };
    // The two items stored at level 2 show the sprites _2 and _3, and the others start from level
    // 1. The soup pot's slots are already at their maximum at level 2, so that row has no arrow.
    const struct {
        int id;
        const char *first, *second, *now, *next;
    } cases[] = {
        {BbqProduct::kBeerMachine, "Time Cook 4>3", "Slots 1>2", "_1", "_2"},
        {BbqProduct::kMeatGrill, "Time Cook 4>3", "Slots 1>2", "_1", "_2"},
        {BbqProduct::kShrimpGrill, "Time Cook 3>2", "Time Burn 15>20", "_2", "_3"},
        {BbqProduct::kSoupPot, "Time Cook 3>2", "Slots 2", "_2", "_3"},
        {BbqProduct::kCorn, "Price 5>10", "", "_1", "_2"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        Tap(Item(each.id));
        EXPECT_EQ(row(1), each.first);
        EXPECT_EQ(row(2), each.second);
        EXPECT_THAT(SpriteOf("upgrade/now"), EndsWith(each.now));
        EXPECT_THAT(SpriteOf("upgrade/next"), EndsWith(each.next));
    }
}

TEST_F(UpgradesTest, TheRecommendationMovesOnAndPassesOverWhatIsLocked) {
    for (const char* key : {"Machine_Coffee_Up", "Pan_Hotdog_Up"}) Prefs::SetInt(key, 3);
    GoToMap(6);
    SetWallet({60, 0});
    Tap("map/upgrade");
    WaitForScreen();
    EXPECT_EQ(UpgradeScreen::Current()->index, BurgerProduct::kBurgerPan);

    // Nothing else can be selected, or bought twice, while a purchase is being shown.
    Tap("upgrade/buy");
    // The tap lands while the purchase is still being shown and must be ignored. The 60 coins then
    // fall by exactly one price to 10, and the selection moves to the recommended bun, not to the
    // patty.
    Tap(Item(BurgerProduct::kPatty));
    EXPECT_FALSE(Shows("upgrade/buy"));
    Wait(kFollowUpSeconds);
    EXPECT_EQ(InWallet(), Wallet(10, 0));
    EXPECT_EQ(UpgradeScreen::Current()->index, BurgerProduct::kBurgerBun);
    EXPECT_GT(TimesHeard("upgrade"), 0);

    Tap(Item(BurgerProduct::kFryer));
    EXPECT_TRUE(ShowsText("Unlocks at level 21"));
    EXPECT_FALSE(Shows("upgrade/buy"));

    Tap("upgrade/close");
    WaitFor("map/settings");
}

// The fryer's rows name level 21: it stays shut a level before, and opens on that level itself.
TEST_F(UpgradesTest, AnItemOpensOnTheLevelThatItsRowNames) {
    // With these three at their best the recommendation lies between the bun and the fryer. The
    // fryer comes first as soon as it is open, so the recommended item changes between levels 20
    // and 21.
    for (const char* key : {"Machine_Coffee_Up", "Pan_Burger_Up", "Pan_Hotdog_Up"}) Prefs::SetInt(key, 3);
    const struct {
        int reached;
        bool open;
        int recommended;
    } cases[] = {{20, false, BurgerProduct::kBurgerBun}, {21, true, BurgerProduct::kFryer}};
    for (const auto& [reached, open, recommended] : cases) {
        SCOPED_TRACE(reached);
        GoToMap(reached);
        Tap("map/upgrade");
        WaitForScreen();
        EXPECT_EQ(UpgradeScreen::Current()->index, recommended);
        EXPECT_EQ(ShowsText("Level 21"), !open) << "on its card";
        Tap(Item(BurgerProduct::kFryer));
        EXPECT_EQ(ShowsText("Unlocks at level 21"), !open);
        EXPECT_EQ(Shows("upgrade/buy"), open);
        Tap("upgrade/close");
        WaitFor("map/settings");
    }
}

TEST_F(UpgradesTest, TheCampaignBuysWhatIsRecommendedWhenItCan) {
    GoToMap(6);
    // The 100 coins cover two first upgrades at 50 each, so the hotdog pan stays at level 1.
    SetWallet({100, 0});
    PlayCampaign(6, driver::Skill::Expert);
    EXPECT_EQ(Setting::Pan_Burger_Up, 2);
    EXPECT_EQ(Setting::Machine_Coffee_Up, 2);
    EXPECT_EQ(Setting::Pan_Hotdog_Up, 1);
}

TEST_F(UpgradesTest, ClosingHalfwayThroughTheUnboxingLeavesTheItemsInView) {
    GoToMap(6);
    Tap("map/level/6");
    WaitAndTap("prelevel/upgrade");
    WaitForScreen();
    // On this first visit the goods are still hidden when the screen is closed. The second visit
    // must show them at once, with no crate left over them.
    EXPECT_FALSE(Shows(Item(1) + "/goods"));
    Tap("upgrade/close");
    WaitAndTap("map/upgrade");
    WaitForScreen();
    EXPECT_TRUE(Shows(Item(1) + "/goods"));
    EXPECT_FALSE(Shows(Item(1) + "/upgrades/crate"));
}

TEST_F(UpgradesTest, AChestAppearsAtEachThirdAndPaysOnce) {
    // Four items at level 3 make 4 * 2 = 8 upgrades out of 13 * 2 = 26. A third is about 8.7, so
    // the purchase of the lemon, the ninth, brings out the first chest and leaves the second away.
    for (const char* key : {"BBQMeat_Up", "BBQCorn_Up", "BBQChili_Up", "BBQBeer_Up"}) Prefs::SetInt(key, 3);
    GoToMap(35);
    // This pays for exactly one upgrade, so the 100 coins found later come from the chest alone.
    SetWallet({50, 0});
    OpenScreen(kBbqRestaurant);
    EXPECT_FALSE(Shows("upgrade/gift/1")) << "8 of 26";

    Buy(BbqProduct::kLemon);
    EXPECT_FALSE(Shows("upgrade/gift/2"));
    const int cheers = TimesHeard(sounds::kCongratulation);
    Tap("upgrade/gift/1");
    WaitFor("chest/claim");
    EXPECT_EQ(TimesHeard(sounds::kCongratulation), cheers + 2) << "the chest cheers twice as it opens";
    Tap("chest/claim");
    Wait(1.5);
    EXPECT_EQ(InWallet(), Wallet(100, 0));
    EXPECT_EQ(TextOf("upgrade/coins"), "100");
    EXPECT_EQ(Prefs::GetInt("BBQ_REWARD_UPGRADE_1"), 1);
    EXPECT_FALSE(Shows("upgrade/gift/1"));

    Tap("upgrade/close");
    Wait(1);
    // Raising every item while the screen is closed passes the two remaining thirds at once, so
    // both chests are waiting when it opens again.
    for (const KitchenValue& value : KitchenValues::Of(kBbqRestaurant)) {
        if (value.item) *value.item = 3;
    }
    OpenScreen(kBbqRestaurant);
    EXPECT_FALSE(Shows("upgrade/gift/1"));
    // The later chest is opened before the earlier one, to show that neither depends on the other.
    // Together they add 500 to the 100 in the wallet.
    for (const char* gift : {"upgrade/gift/3", "upgrade/gift/2"}) {
        Tap(gift);
        WaitAndTap("chest/claim");
    }
    EXPECT_EQ(InWallet(), Wallet(600, 0));
}

}  // namespace
}  // namespace dunelark
