/*
 * Opens, lays out and closes the shop window, and switches its three tabs. Activation starts a
 * routine that waits for the popup, slides in the top bar and shows the tab kept in tabIAPHandle,
 * so a tab named before or during the opening is picked up there. Closing stops that routine,
 * moves the bar away and brings back the screen or prompt that led here, as the flags tell it.
 */
#include "shop/shop_controller.h"

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/database_reads.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_setting.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "level/ui_game_play_handle.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "shop/pack_tab.h"
#include "shop/packs.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {
namespace {

using G = GameTestSetting;
using UI = GameSupportTestUI;

constexpr Vec2 kWindowPlace{0, 30};
constexpr float kTopBarY = 275, kTabletLevelTopBarY = 300, kTopBarAwayY = 450;
constexpr float kPhoneScale = 0.95f, kTabletScale = 1.05f;

bool IsTabletLevel() {
    return G::isSceneIPAD && UIGamePlayHandle::Instance;
}

// Fills the settings in place from the row whose first key is id. With no such row the loop does
// not run and the fields keep their values.
void LoadSaleRow(int id, std::initializer_list<std::reference_wrapper<int>> fields) {
    const TableRead& read = TableReadOf("Shop");
    for (const Row& row : ConnectDB::Select(read.table, {{read.keys.front(), id}})) read.Copy(row, id, fields);
}

}  // namespace

void ShopController::Awake() {
    LoadSaleRow(4, {G::GemsPack1SalesOff, G::GemsPack2SalesOff, G::GemsPack3SalesOff, G::GemsPack4SalesOff,
                    G::GemsPack5SalesOff, G::GemsPack6SalesOff});
    LoadSaleRow(6, {G::GemsPack1Sales, G::GemsPack2Sales, G::GemsPack3Sales, G::GemsPack4Sales, G::GemsPack5Sales,
                    G::GemsPack6Sales, G::GemsPack7Sales, G::GemsPack8Sales, G::GemsPack9Sales, G::GemsPack10Sales});
    LoadSaleRow(3, {G::CoinsPack1SalesOff, G::CoinsPack2SalesOff, G::CoinsPack3SalesOff, G::CoinsPack4SalesOff,
                    G::CoinsPack5SalesOff, G::CoinsPack6SalesOff});
    LoadSaleRow(5,
                {G::CoinsPack1Sales, G::CoinsPack2Sales, G::CoinsPack3Sales, G::CoinsPack4Sales, G::CoinsPack5Sales,
                 G::CoinsPack6Sales, G::CoinsPack7Sales, G::CoinsPack8Sales, G::CoinsPack9Sales, G::CoinsPack10Sales});
}

void ShopController::Start() {
    // Called for its effect alone: the first call starts the 75-hour sale.
    StartSale(keys::kCountDownTimer);
    btnCoin->onClick.Connect(*this, &ShopController::OnClickBtnCoin);
    btnGem->onClick.Connect(*this, &ShopController::OnClickBtnGem);
    btnBoost->onClick.Connect(*this, &ShopController::OnClickBtnBoost);
}

// Opening

void ShopController::OnEnable() {
    Instance = this;
    LayOut();
    if (TopBarMap::Instance) TopBarMap::Instance->HideTopBar();
    ShowWallet();
    Get<Popup>()->Open();
    opening_ = StartRoutine(FinishOpening());
}

void ShopController::OnDisable() {
    Instance = {};
    // The shop may go inactive with the chest still up or the background not responding; this
    // undoes both before the next opening.
    PutRewardAway();
}

// A tablet's screen is as wide as a phone's on the canvas and taller, so the panel may grow there.
void ShopController::LayOut() {
    Get<Popup>()->panel->SetLocalPosition(kWindowPlace);
    if (!G::isSceneIPAD) {
        imgBG->Scaled(kPhoneScale).SetLocalPosition({40, -70});
    } else {
        imgBG->Scaled(kTabletScale).SetLocalPosition({40, UIGamePlayHandle::Instance ? -78 : -70});
    }
}

engine::Routine ShopController::FinishOpening() {
    co_await engine::RealSeconds(UI::timeStart);
    SlideTopBar(IsTabletLevel() ? kTabletLevelTopBarY : kTopBarY);
    // Set before the tab is shown, because that tab is the one to deal its cards.
    isShowShopDone = true;
    OnShowShop(tabIAPHandle);
}

void ShopController::SlideTopBar(float y) {
    // A slide still in progress would pull the bar towards its old target.
    slide_.Kill();
    slide_ = engine::tween::MoveLocalY(_topbar, y, UI::timeStart2).Unscaled();
}

// Tabs

void ShopController::ShowShop(TAB_IAP tabIAP) {
    tabIAPHandle = tabIAP;
    // While the opening runs the tab is only remembered, and FinishOpening shows it.
    if (IsActive() && !opening_.IsRunning()) OnShowShop(tabIAP);
}

// Goes through the tab buttons' handlers, so coins and gems get the network check and boosters do
// not.
void ShopController::OnShowShop(TAB_IAP tabIAP) {
    if (tabIAP == TAB_IAP::COIN) OnClickBtnCoin();
    if (tabIAP == TAB_IAP::GEM) OnClickBtnGem();
    if (tabIAP == TAB_IAP::BOOST) OnClickBtnBoost();
}

void ShopController::SelectPackTab(TAB_IAP tab) {
    AudioManage::PlayIapSound();
    // Without a network the tab on show stays as it was.
    UI::OnTestGetNetworkStatus() ? SelectTab(tab) : ContentInternet();
}

void ShopController::SelectTab(TAB_IAP tab) {
    const auto show = [&](TAB_IAP each, Object& content, engine::Button& button, Vec2 place) {
        const bool selected = each == tab;
        content.SetActive(selected);
        engine::Image& face = *button.Get<engine::Image>();
        face.sprite = selected ? spriteSelectBtn : spriteDeselectBtn;
        face.SetNativeSize();
        // Set from the stored rest place, not the current one, so the shift does not add up over
        // several switches.
        button.object().SetLocalPosition(selected ? place + selectedTabShift : place);
        button.SetEnabled(!selected);
    };
    show(TAB_IAP::GEM, *tabGem, *btnGem, gemTabAt);
    show(TAB_IAP::COIN, *tabCoin, *btnCoin, coinTabAt);
    show(TAB_IAP::BOOST, *tabBoost, *btnBoost, boostTabAt);
    tabIAPHandle = tab;
}

void ShopController::ContentInternet() {
    G::showNoInternetPopup();
}

void ShopController::OnShowSales() {
    for (const Ref<PackTab>& tab : {iapGems, iapCoins}) {
        tab->OnSetDataSales();
        tab->OnSetActiveTextMore();
    }
}

void ShopController::OnHideSales() {
    for (const Ref<PackTab>& tab : {iapGems, iapCoins}) {
        tab->OnSetData();
        tab->OnDisableTextMore();
    }
}

// Closing

void ShopController::Close() {
    if (Get<Popup>()->IsClosing()) return;
    AudioManage::PlayButtonClick();
    // Otherwise a shop closed early would still slide its bar in and show a tab.
    opening_.Stop();
    SlideTopBar(kTopBarAwayY);
    Get<Popup>()->Close([this] {
        // ReturnToOpener may have opened an upgrade screen by the time this runs, and the map's
        // top bar then stays hidden.
        if (TopBarMap::Instance && !UpgradeScreen::Current()) TopBarMap::Instance->ShowTopBar();
        for (const Ref<Object>& tab : {tabCoin, tabGem, tabBoost}) tab->SetActive(false);
    });
    ReturnToOpener();
}

void ShopController::ReturnToOpener() {
    const Ref<UIGamePlayHandle> level = UIGamePlayHandle::Instance;
    // A waiting rescue or second chance goes first; the test stops there and isUpgrade keeps its
    // value.
    if (!ReturnToLevelPrompts() && std::exchange(isUpgrade, false)) {
        if (UIMapHandle::Instance) {
            UIMapHandle::Instance->OnShowUpgrade();
        } else if (level) {
            level->OnShowUpgrade();
        }
    }
    // The exchange stands first so that the flag is cleared even with no level running.
    if (std::exchange(isBuyHeart, false) && level) level->ShowLosePopup();
    ReturnToPreLevelScreen();
}

}  // namespace dunelark
