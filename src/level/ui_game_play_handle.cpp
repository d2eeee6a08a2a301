/*
 * Opens the popups of a level scene, either by activating objects it holds or by making them from
 * templates under the canvas. Other code reaches it through Instance, which Awake sets. Popups
 * that send the player to the shop leave a flag in GameTestSetting, and the two Reopen methods
 * read these flags to return to the right place. Leaving the level goes through Loading, which
 * abandons the running level before it shows the loading screen.
 */
#include "level/ui_game_play_handle.h"

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/process_loading.h"
#include "effects/popup.h"
#include "effects/save_warning.h"
#include "effects/ui_warning_handle.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "level/boost_gameplay.h"
#include "level/game_lost.h"
#include "level/level_controller.h"
#include "level/rescue_offer.h"
#include "level/ui_chance_handle.h"
#include "map/ui_map_handle.h"
#include "shop/shop_controller.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

// The comparison is strict: with 15 gems the player still sees the outfits, with 16 the boosters.
constexpr int kGemsToSpare = 15;
constexpr float kTabletCoverScale = 1.4f;

bool HasEveryOutfit() {
    for (int outfit = GameTestData::kFirstOutfitId; outfit <= GameTestData::kLastOutfitId; ++outfit) {
        if (!GameTestData::IsBoughtCharacter(outfit)) return false;
    }
    return true;
}

}  // namespace

void UIGamePlayHandle::Awake() {
    // The first hub stays. A later one removes itself and leaves Instance as it is.
    if (Instance) return object().Destroy();
    Instance = this;
}

void UIGamePlayHandle::Start() {
    OnShowLoadingOut();
    SaveWarning::ShowOwedAfterArrival(*this);
    // These settings are static and outlive the scene, so they must be reset for each level.
    Setting::SHOW_ADS = Setting::isUsedChanceBoost = false;
    engine::Input::SetMultiTouch(false);
    if (!Setting::isIpad) return;
    LoadingOut->Scaled(kTabletCoverScale);
    loading->object().Scaled(kTabletCoverScale);
}

// Upgrades and outfits

void UIGamePlayHandle::onShowUpgradeBurger() {
    ShowUpgradeOf(kBurgerRestaurant);
}

void UIGamePlayHandle::onShowUpgradeBBQ() {
    ShowUpgradeOf(kBbqRestaurant);
}

void UIGamePlayHandle::onShowUpgradeSeafood() {
    ShowUpgradeOf(kSeafoodRestaurant);
}

void UIGamePlayHandle::onShowUpgradeSteakhouse() {
    ShowUpgradeOf(kSteakHouseRestaurant);
}

void UIGamePlayHandle::OnShowUpgrade() {
    ShowUpgradeOf(Setting::IDRestaurant);
}

// The list must keep this order of restaurants. One without a screen opens nothing.
void UIGamePlayHandle::ShowUpgradeOf(int restaurant) {
    const auto screen =
        UpgradeScreenFor({uiUpgradeHandle, uiUpgradeBBQ, uiUpgradeSeafood, uiUpgradeSteakhouse}, restaurant);
    if (screen) ShowPopup(**screen);
}

void UIGamePlayHandle::OnShowFashion() {
    const bool boosters = GameTestConstan::GetGem() > kGemsToSpare || HasEveryOutfit();
    (boosters ? BoostPopUp : FashionPopUp)->SetActive(true);
}

void UIGamePlayHandle::showFashionIngame() {
    if (!HasEveryOutfit()) return FashionPopUp->SetActive(true);
    // The exchange clears the flag as it reads it, so one showing of the lost screen leads back to
    // the map once. Without a lost screen the flag is left alone.
    if (GameLost::intance && std::exchange(GameTestConstan::_gameLostShow, false)) GameLost::intance->BackMap();
}

// Shop and offers

void UIGamePlayHandle::OnShowShop() {
    shopController->SetActive(true);
}

void UIGamePlayHandle::OnShowShop(TAB_IAP tabIAP) {
    OnShowShop();
    // The shop is activated first, and only then told which tab to show.
    shopController->ShowShop(tabIAP);
    GameSupportTestUI::OnLogEvent("Show_shop_gameplay");
}

bool UIGamePlayHandle::CheckNetwork() {
    if (GameSupportTestUI::OnTestGetNetworkStatus()) return true;
    OnInitNoInternet();
    return false;
}

void UIGamePlayHandle::OnShowSpecialOffer() {
    // Once the purchase key exists, the button does nothing at all, not even click.
    if (engine::Prefs::HasKey(keys::kBuySpecialOffer)) return;
    AudioManage::PlayButtonClick();
    uiSpecialOffer->SetActive(true);
}

void UIGamePlayHandle::onShow_groupIAP_Reward() {
    AudioManage::PlayCongrat();
    GroupRewardIAP->SetActive(true);
}

void UIGamePlayHandle::OnInitNoInternet() {
    // Every call makes a new popup, so repeated failures can stack several on the canvas.
    engine::Instantiate(noInternetTemplate, *canvas, "no-internet").SetActive(true);
}

void UIGamePlayHandle::OnInitUINoAds() {
    engine::Instantiate(noAdsTemplate, *canvas, "no-ads").SetActive(true);
}

// A member of GameTestSetting, defined here because it needs the hub. The level's hub is asked
// first and the map's second; with neither present, nothing is shown.
void GameTestSetting::showNoInternetPopup() {
    if (UIGamePlayHandle::Instance) return UIGamePlayHandle::Instance->OnInitNoInternet();
    if (UIMapHandle::Instance) UIMapHandle::Instance->OnInitUINoInternet();
}

void UIGamePlayHandle::OnShowWarning(std::string text) {
    uiWarningHandle->Show(std::move(text));
}

void UIGamePlayHandle::HasAnotherDeviceLogined() {
    Setting::OnPauseGame();
    UIWarningSyn->SetActive(true);
}

// The level's own popups

void UIGamePlayHandle::OnShowChancePopup(LEVEL_TYPE type) {
    // The content goes in before Show, which does not set the title or icon itself.
    uiChanceHandle->OnSetContent(type);
    AudioManage::PalySoundOpen2nd();
    uiChanceHandle->Show();
}

void UIGamePlayHandle::OnUpdateChancePopup() {
    // Relies on the title, icon and levelType left by the last OnShowChancePopup, and sets only
    // the stock text afresh.
    uiChanceHandle->Show();
}

void UIGamePlayHandle::ShowLosePopup() {
    gameLost->SetActive(true);
    gameLost->ShowGamelose();
}

void UIGamePlayHandle::ReopenBoosterPurchase() {
    // Zero means that no purchase is waiting. The flag is cleared before the popup opens, so that
    // another trip from there to the shop can set it again.
    const int booster = std::exchange(Setting::isShowPopupBoost, 0);
    if (booster == 0) return;
    BoostGameplay::Instance->OpenPurchase(PlayBooster(booster));
}

// Asks the offers themselves: isNeedTimer is also set at time-up, when there may be no offer to come.
bool UIGamePlayHandle::ReopenPendingOffer() {
    // The order decides which offer wins when several are pending: customers, then time, then the
    // second chance. One call opens one offer at most.
    for (const Ref<RescueOffer>& offer : {Ref<RescueOffer>(needBuyCus), Ref<RescueOffer>(needBuyTimes)}) {
        if (!offer->IsPending()) continue;
        offer->Show(offer->type);
        return true;
    }
    if (!Setting::isNeedBoostChance) return false;
    OnUpdateChancePopup();
    return true;
}

// Leaving

void UIGamePlayHandle::Loading(int /*timeAnimation*/, int nextScene) {
    // Ends the current level before the next scene starts to load.
    LevelController::Current()->Abandon();
    loading->Show(nextScene);
}

void UIGamePlayHandle::LoadMap() {
    Loading(0, GameTestConstan::id_map);
}

void UIGamePlayHandle::ReloadLevel() {
    Loading(0, GameTestConstan::SceneOfRestaurant(Setting::IDRestaurant));
    Setting::UnPauseGame();
    // Static flags survive the change of scene, so what the abandoned attempt set has to be undone
    // by hand. Clearing isUsedChanceBoost gives the new attempt its second chance back.
    Setting::isStartGame = Setting::isUsingFaskcook = Setting::isUsedChanceBoost = Setting::isShowChane = false;
    Setting::CountPointNull = 0;
    // Loads the data of the same level again, from the table of the current restaurant.
    ConnectDB::LoadInfoGameplay(ConnectDB::LevelTable(Setting::IDRestaurant), Setting::Num_Levels);
}

}  // namespace dunelark
