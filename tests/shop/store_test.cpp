// The screens that a store would need. Play never opens them, so the tests do.
#include "level/game_lost.h"
#include "level/level_controller.h"
#include "level/ui_game_play_handle.h"
#include "map/top_bar_map.h"
#include "scenes/shop/shop_screens.h"
#include "shop/group_reward_iap.h"
#include "shop/iap_controler.h"
#include "shop/iap_item.h"
#include "shop/pack_tab.h"
#include "shop/shop_controller.h"
#include "shop_fixture.h"

namespace dunelark {
namespace {

using testing::ElementsAre;

std::vector<int> Stocks() {
    std::vector<int> stocks;
    for (const ShopBooster& booster : kShopBoosters) stocks.push_back(booster.stock);
    return stocks;
}

// Swaps the tab's free offer for the pack list by hand, reads its labels before and after a sale,
// then taps buttons of the list and expects neither the wallet nor the set of saved keys to
// change.
TEST_F(Shop, ThePackListIsHiddenShowsTheTablesAmountsAndSellsNothing) {
    GoToMap({5, 5});
    Game::GemsPack10 = 0;
    Tap("map/gems/add");
    WaitForTab("gem");
    EXPECT_FALSE(Shows("pack/0"));

    PackTab& tab = *IAPGems::instance;
    tab.FreeObj->SetActive(false);
    tab.BuyList->SetActive(true);
    // Reads the labels anew at each call, so the same four can be compared before and after the
    // sale starts.
    const auto amounts = [&] {
        return std::vector{tab.packs[0].amount->GetText(), tab.packs[5].amount->GetText(),
                           tab.packs[5].txtMore->GetText(), tab.combos[1].coins->GetText()};
    };
    EXPECT_THAT(amounts(), ElementsAre("10", "60", "Extra +55%", "800"));
    EXPECT_FALSE(tab.combos[3].gemLine->IsActiveSelf());
    ShopController::Instance->OnShowSales();
    // The sale doubles the sixth pack (60 to 120) and the second combo (800 to 1600), while the
    // first pack stays at 10 and the extra label keeps its text.
    EXPECT_THAT(amounts(), ElementsAre("10", "120", "Extra +55%", "1600"));

    // Comparing the names of the saved keys catches a tap that records something new even if it
    // leaves coins and gems alone.
    const std::vector<std::string> saved = Prefs::Keys();
    for (const char* name : {"pack/0", "pack/14", "shop/more", "pack/16"}) WaitAndTap(name);
    EXPECT_EQ(InWallet(), Wallet(5, 5));
    EXPECT_EQ(Prefs::Keys(), saved);
}

TEST_F(Shop, BuyButtonsNameTheirProducts) {
    // Checks both ends of each numbered run: 0 and 5 for gems, 6 and 11 for coins, 14 and 17 for
    // combos, with the two starter packs between them. Type 18 comes after these and has to give
    // an empty name.
    const std::pair<int, const char*> products[] = {{0, "gemspack1"},   {5, "gemspack6"},    {6, "coinspack1"},
                                                    {11, "coinspack6"}, {12, "starterpack"}, {13, "starterpacksale"},
                                                    {14, "combopack1"}, {17, "combo4"}};
    for (const auto& [type, product] : products)
        EXPECT_EQ(IAPItem(IAPType(type)).Product(), std::string("com.vortanix.") + product);
    EXPECT_EQ(IAPItem(IAPType(18)).Product(), "");
}

TEST_F(Shop, PacksGrantTheirOwnBoostersAndSpendingClassesThePlayer) {
    GoToMap();
    IAPControler::SetBoostCB1();
    EXPECT_THAT(Stocks(), ElementsAre(3, 3, 3, 3, 3, 3, 4, 4, 4));
    IAPControler::SetBoostCb2();
    IAPControler::SetBoostCb3();
    // Stocks add up from one check to the next. The second and third packs together bring 5 to
    // each of the first six kinds (3 to 8), 3 to the next two (4 to 7) and nothing to the last.
    EXPECT_THAT(Stocks(), ElementsAre(8, 8, 8, 8, 8, 8, 7, 7, 4));
    IAPControler::SetBoostCb4();
    IAPControler::SetBoostCbSP();
    EXPECT_THAT(Stocks(), ElementsAre(13, 13, 13, 13, 13, 13, 12, 12, 9));

    // Keep the order of these cases: they share one save, and 4.99 followed by 6.0 comes to 10.99,
    // the figure in the last name.
    for (const auto& [spend, type] : {std::pair(0.0f, "KM"), {4.99f, "PUR_4.99"}, {6.0f, "VIPC10.99"}}) {
        IAPControler::SetMoney(spend);
        EXPECT_EQ(Prefs::GetString(keys::kVipUser), type);
    }
}

// The wallet starts empty and is read after the last of seven panels, so a payment by any of them,
// or by the second tap on a claim, would show there.
TEST_F(Shop, TheRewardPanelShowsEachPackPaysNothingAndAlwaysCloses) {
    GoToMap();
    Game::CoinsPack8 = Game::GemsPack8 = 0;
    const std::pair<int, const char*> shows[] = {{2, "+300"}, {11, "+60"},   {12, "x1"},   {13, "+1300"},
                                                 {15, "x2"},  {17, "+1000"}, {18, "Claim"}};
    for (const auto& [pack, text] : shows) {
        IAPControler::ShowRewardBuyIAP(PACK_IAP(pack));
        WaitFor("purchase/claim");
        EXPECT_TRUE(ShowsText(text)) << pack;
        DoubleTap("purchase/claim");
        Wait(0.6);
        // The panel has to be gone before the next one is asked for, or the next pass could find
        // the old claim button.
        EXPECT_FALSE(GroupRewardIAP::Instance) << pack;
    }
    EXPECT_EQ(InWallet(), Wallet(0, 0));
}

// Opens the same panel twice, first during play and then over the win screen. Neither may change
// the wallet, and only after the second does the test wait for the map.
TEST_F(Shop, InALevelThePanelClosesWithNowhereToFlyAndAfterAWinLeadsToTheMap) {
    Reach(22);
    StartLevel(16);
    for (const bool won : {false, true}) {
        if (won) {
            LevelController::Current()->TestButton(LevelController::kTestWin);
            WaitFor("win/continue");
            Wait(2);
        }
        // Read again in each pass, so that anything the win itself pays isn't put down to the
        // panel.
        const Wallet wallet = InWallet();
        IAPControler::ShowRewardBuyIAP(PACK_IAP::COMBO_PACK1);
        DoubleTap("purchase/claim");
        Wait(1);
        EXPECT_FALSE(GroupRewardIAP::Instance) << won;
        EXPECT_EQ(InWallet(), wallet) << won;
    }
    // The test never taps the win screen's own button, so the double tap on the claim has to bring
    // the map.
    WaitForScene(Player::id_map);
}

TEST_F(Shop, AnOfferIsOnSaleForSeventyFiveHoursAndClosesToTheLosePopup) {
    Reach(22);
    StartLevel(2);
    // Nothing is played here: the level is left to run, for up to 120 seconds, until the offer
    // comes up by itself.
    WaitFor("offer/close", 120);
    Tap("offer/close");
    WaitFor("lose/replay");
    UIGamePlayHandle& hub = *UIGamePlayHandle::Instance;
    for (const auto& [name, offer] :
         {std::pair(std::string("starter-pack"), hub.iapStarterPack), {"special-offer", hub.uiSpecialOffer}}) {
        // The lose popup is hidden first, so finding it again below shows that closing the offer
        // brought it back.
        hub.gameLost->SetActive(false);
        offer->SetActive(true);
        WaitAndTap(name + "/buy");
        // A timer of 75 hours reads 74:59:59 once it has begun to run. The prefix accepts 74:59:50
        // to 74:59:59, which leaves some seconds for the offer to open and for the tap on its buy
        // button.
        EXPECT_THAT(TextOf(name + "/timer"), testing::StartsWith("74:59:5"));
        // Skipping the full 75 hours on top of the time already spent takes the timer past its
        // end, and then its label must be hidden.
        Skip(75 * engine::DateTime::kHour);
        Frame();
        EXPECT_FALSE(Shows(name + "/timer"));

        Game::isBuyBosster = true;  // there is no pre-level screen here to go back to
        Tap(name + "/close");
        WaitFor("lose/replay", 3);
    }
    EXPECT_EQ(Player::GetHeart(), 4);
}

TEST_F(Shop, OnTheMapTheStarterPackClosesToAnAdUnlessAdsAreOff) {
    using enum platform::Ad::Format;
    device.facts.kind = platform::Kind::Ios;
    GoToMap();
    Object& offer = AddStarterPack(*UIMapHandle::Instance->canvas);
    device.ads().Send(Interstitial, platform::AdEvent::Kind::Loaded);
    device.ads().shown.clear();
    // The case without ads goes first because a single interstitial is loaded for both passes. It
    // must still be unspent in the second pass, and its being ready is what gives the count of 0
    // in the first pass a meaning.
    for (const bool adsAreOff : {true, false}) {
        adsAreOff ? Prefs::SetInt(keys::kNoAds, 1) : Prefs::DeleteKey(keys::kNoAds);
        offer.SetActive(true);
        WaitAndTap("starter-pack/close");
        Wait(0.5);
        EXPECT_EQ(std::ranges::count(device.ads().shown, Interstitial), adsAreOff ? 0 : 1);
    }
}

// Walks through the screens at the window size given by the parameter. The size and the shipped
// database are set in SetUp, before the test body builds any screen.
class ShopScreens : public Shop, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        UseShippedDatabase();
        device.window().size = {GetParam().first, GetParam().second};
    }
    // Waits for the button, checks every label beside it, and taps it.
    void Pass(std::string_view button) {
        WaitFor(button);
        Wait(1);
        // An overflowing label is reported by its path and the walk goes on, so one run can list
        // several.
        for (const driver::UiItem& item : Ui()) EXPECT_FALSE(item.overflow) << item.path;
        Tap(button);
    }
};

// Each step also tests the one before it: a screen that could not be left would keep the next
// button from being reached. The first half runs on the map and the second, from StartLevel on, in
// a level.
TEST_P(ShopScreens, AllFitAndCanBeLeft) {
    Reach(16);
    SetWallet({1250, 2});
    Prefs::DeleteKey(keys::kUnlockPrice);
    OpenMap();
    UIMapHandle& map = *UIMapHandle::Instance;
    Tap("map/shop");
    for (const char* button : {"shop/tab/boost", "boosters/info/5", "boosters/about/close"}) Pass(button);
    Tap("boosters/buy/6");
    for (const char* button : {"confirm/yes", "shop/free", "free-video/gems", "shop/reward/ok"}) Pass(button);
    // Puts the day's count at its limit, so the button that led to a video just before now leads
    // to a message with an ok button.
    Game::WatchAdsShop = Game::MaxWatchShop;
    Tap("shop/free");
    Pass("free-video/ok");
    IAPGems::instance->FreeObj->SetActive(false);
    IAPGems::instance->BuyList->SetActive(true);
    for (const char* button : {"shop/more", "shop/close"}) Pass(button);

    WaitAndTap("map/video");
    for (const char* button : {"video/watch", "video/claim"}) Pass(button);
    map.onShowCustomerAds(0);
    for (const char* button : {"visitor/watch", "visitor/claim"}) Pass(button);
    Wait(1);
    for (const PACK_IAP pack : {PACK_IAP::GEMS_PACK2, PACK_IAP::COMBO_PACK1, PACK_IAP::COMBO_PACK4}) {
        IAPControler::ShowRewardBuyIAP(pack);
        Pass("purchase/claim");
        Wait(1);
    }
    TopBarMap::Instance->ShowPopupFree();
    Pass("watch/close");
    map.OnInitUIBuyFail();
    Pass("buy-fail/ok");
    AddLoadingBar(*map.canvas).SetActive(true);
    Frame();
    // The loading bar has to cover the map's buttons while it is up, and to go away by itself
    // within the 8 seconds allowed below.
    EXPECT_FALSE(CanTap("map/shop"));
    WaitFor("map/shop", 8);

    StartLevel(16);
    UIGamePlayHandle& level = *UIGamePlayHandle::Instance;
    level.OnInitUINoAds();
    Pass("no-ads/close");
    level.iapStarterPack->SetActive(true);
    Pass("starter-pack/close");
    level.OnShowSpecialOffer();
    Pass("special-offer/close");
    WaitAndTap("hud/coins");
    Pass("shop/close");
    level.showBoostIngame();
    Pass("booster-shop/close");
}

// The sizes stand for three shapes of screen: 16:9, 4:3 and the very wide 21:9 (1680 / 720 =
// 2.33).
INSTANTIATE_TEST_SUITE_P(Shop, ShopScreens,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1680, 720)));

}  // namespace
}  // namespace dunelark
