// Whatever sends the player to the shop is there again when it closes.
#include "core/sounds.h"
#include "level/level_controller.h"
#include "shop_fixture.h"

namespace dunelark {
namespace {

// kMap is 0 so that it cannot be mistaken for a level number; the other constants are levels to
// start.
constexpr int kMap = 0, kTimeLevel = 2, kCustomerLevel = 16, kNoWasteLevel = 17;

// One way into the shop: the taps are made in order, tab is where the shop must open, and
// returnsTo must be on screen again after closing.
struct Opener {
    const char* name;
    int level;
    std::vector<const char*> taps;
    const char* tab;
    const char* returnsTo;
};

// The names become test names, so they must be unique and consist of letters and digits only.
const Opener kOpeners[] = {
    {"SideButton", kMap, {"map/shop"}, "coin", "map/coins/add"},
    {"GemCounter", kMap, {"map/gems/add"}, "gem", "map/gems/add"},
    {"BoosterButton", kMap, {"map/boosters"}, "boost", "map/boosters"},
    {"EmptyBoosterSlot", kMap, {"map/level/22", "prelevel/booster/1"}, "boost", "prelevel/play"},
    {"Upgrade", kMap, {"map/upgrade", "upgrade/item/6", "upgrade/buy"}, "coin", "upgrade/close"},
    {"Wheel", kMap, {"map/wheel", "wheel/spin"}, "coin", "wheel/spin"},
    {"Delivery", kMap, {"map/to-truck", "truck/collect", "truck/hurry", "delivery/buy"}, "gem", "delivery/buy"},
    {"Truck",
     kMap,
     {"map/to-truck", "truck/collect", "truck/upgrade", "truck-upgrade/buy"},
     "gem",
     "truck-upgrade/buy"},
    {"HeartPopup", kMap, {"map/hearts/add", "heart/buy"}, "gem", "heart/buy"},
    {"Outfit", kMap, {"map/outfits", "outfit/buy/14"}, "coin", "outfit/buy/14"},
    {"UpgradeAfterLoss", kTimeLevel, {"offer/close", "lose/upgrade", "upgrade/buy"}, "coin", "upgrade/buy"},
    {"HeadsUpBar", kCustomerLevel, {"hud/coins"}, "coin", "hud/pause"},
    {"Bbq", 40, {"hud/gems"}, "gem", "hud/pause"},
    {"Seafood", 80, {"hud/coins"}, "coin", "hud/pause"},
    {"SteakHouse", 120, {"hud/gems"}, "gem", "hud/pause"},
    {"BoosterInPlay", kCustomerLevel, {"booster/speed", "booster-offer/buy"}, "gem", "booster-offer/buy"},
    {"MoreCustomers", kCustomerLevel, {"offer/buy"}, "gem", "offer/buy"},
    {"MoreTime", kTimeLevel, {"offer/buy"}, "gem", "offer/buy"},
    {"SecondChance", kNoWasteLevel, {"station/4", "station/2", "offer/buy"}, "gem", "offer/buy"},
    {"LastHeart", kTimeLevel, {"offer/close", "lose/replay", "confirm/yes"}, "gem", "lose/replay"},
};

class Openers : public Shop, public testing::WithParamInterface<Opener> {};

TEST_P(Openers, AreReturnedToOnce) {
    const Opener& opener = GetParam();
    // Without boosters, coins or gems, an attempt to buy falls short and ends up in the shop.
    for (const ShopBooster& booster : kShopBoosters) booster.stock = 0;
    SetWallet({0, 0});
    // A single heart means that one lost level uses up the last, which the LastHeart row needs.
    Prefs::SetInt(keys::kHearts, 1);
    Prefs::SetString(keys::kFreeSpin, engine::DateTime(device.clock().LocalSeconds()).ToString());
    Reach(22);
    opener.level == kMap ? OpenMap() : StartLevel(opener.level);

    for (const char* name : opener.taps) {
        // The long limit covers rows whose first tap comes only after a level has run out, such as
        // the offer in MoreTime.
        WaitFor(name, 120);
        Wait(opener.level == kMap ? 1 : 0);
        Tap(name);
    }
    WaitForTab(opener.tab);
    // Read once the shop is open, so that hearts lost on the way there do not count; closing the
    // shop must not cost another.
    const int hearts = Player::GetHeart();
    // The second tap must neither reopen the shop nor set off what lies beneath it. The wait
    // further down gives a wrongly reopened shop time to show itself.
    DoubleTap("shop/close");
    WaitFor(opener.returnsTo, 3);
    Wait(1);
    EXPECT_FALSE(Shows("shop/close"));
    EXPECT_EQ(Player::GetHeart(), hearts);
    EXPECT_EQ(InWallet(), Wallet(0, 0));
    // A flag left set here would carry over into the next visit to the shop.
    EXPECT_FALSE(Game::isBuyBosster || Game::isShowPopupBoost);
}

INSTANTIATE_TEST_SUITE_P(Shop, Openers, testing::ValuesIn(kOpeners), [](const auto& each) { return each.param.name; });

TEST_F(Shop, TheTopBarsBoosterButtonIsCountedAsAVisitFromTheBar) {
    device.facts.kind = platform::Kind::Android;
    GoToMap();
    WaitFor("map/boosters");
    // Counted once the map is up, so that the difference is this tap's alone: one sound and one
    // event, not one for each handler.
    const int clicks = TimesHeard(sounds::kClick);
    Tap("map/boosters");
    WaitForTab("boost");
    EXPECT_TRUE(Game::clickBuyShop);
    EXPECT_EQ(TimesHeard(sounds::kClick), clicks + 1);
    EXPECT_THAT(device.analytics().events, testing::Contains("Click_ShowShop").Times(1));
}

TEST_F(Shop, ALevelRunsOnBehindItAndOneWonAtTimeUpGetsNoOffer) {
    Reach(22);
    StartLevel(kTimeLevel);
    // Enough coins for three stars, so that the level counts as won when its time runs out behind
    // the open shop. No offer may follow, and all five hearts must remain.
    Game::Current_Coins = Game::STAR3;
    Tap("hud/gems");
    WaitUntil([] { return Game::isGamewin; }, 120);
    Wait(6);
    Tap("shop/close");
    Wait(1);
    EXPECT_FALSE(Shows("offer/close"));
    WaitFor("win/continue");
    EXPECT_EQ(Player::GetHeart(), 5);
}

TEST_F(Shop, ABoosterNumberThatNamesNoBoosterReopensTheBoosterPopupUnfilled) {
    Reach(22);
    StartLevel(kCustomerLevel);
    Tap("hud/coins");
    WaitForTab("coin");
    // No booster has the number 4. Closing the shop must still bring the popup back and reset the
    // number to 0.
    Game::isShowPopupBoost = 4;
    Tap("shop/close");
    WaitFor("booster-offer/buy", 3);
    EXPECT_EQ(Game::isShowPopupBoost, 0);
}

}  // namespace
}  // namespace dunelark
