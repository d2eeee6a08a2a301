/*
 * Acts as the hub of the map screen: it opens the other screens and popups, shows progress, and
 * keeps the video button and the sale countdown up to date. Other code reaches it through
 * Instance, which Awake sets. Start runs the setup once, while the upgrade buttons settle in
 * SetUpUpgradeButtons what they show and where they lead. The video button follows a stored date:
 * CheckTimeWatchAds compares it with today and either frees the button or starts CountVideoRest.
 * Game::IDRestaurant is shared state that ShowUpgradeOf changes.
 */
#include "map/ui_map_handle.h"
#include "map/spin_wheel.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/load_ads.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "effects/save_warning.h"
#include "effects/ui_warning_handle.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "map/countdown.h"
#include "map/download_bundle_res.h"
#include "map/ui_restaurant_info.h"
#include "shop/packs.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial_map.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;
using engine::DateTime;
using Game = GameTestSetting;

namespace {

constexpr Vec2 kStartBoyPos{280, -40}, kEndBoyPos{580, 25};
constexpr float kBoyWalkSeconds = 5;
constexpr float kVideoPauseSeconds = 7;

// Whether the player has got past the restaurant that ends with this level.
bool HasFinished(int lastLevel) {
    // If the restaurant ended with level 40, a player at level 40 would still have it to win, and
    // 41 would be the first level that counts as past it.
    return GameTestData::OnTestGetLevel() > lastLevel;
}

}  // namespace

void UIMapHandle::Awake() {
    // A second map handle removes itself and leaves the first one in charge; it returns before
    // connecting to onResumed.
    if (Instance) return object().Destroy();
    Instance = this;
    AudioManage::onResumed.Connect(this, [this] {
        // The flag is set while deactive_btn_video holds the button back. Checking on resume would
        // end that pause early.
        if (!Game::isCheckTimeAdsPause) CheckTimeWatchAds();
    });
}

void UIMapHandle::OnEnable() {
    tutorialMap = LstTusMap[Game::isSceneIPAD ? 1 : 0];
}

void UIMapHandle::Start() {
    if (!Game::isPlayGame) OnShowLoadingOut();
    engine::Input::SetMultiTouch(false);
    ShowProgress();
    SetUpUpgradeButtons();
    WalkBoy();
    if (Game::SHOW_ADS) OnCheckShowAds();
    UserDataUtils::SetInt(keys::kShowAds, 1);
    CheckTimeWatchAds();
    SpinWheel::PayPrizeOwed();
    SaveWarning::ShowOwedAfterArrival(*this);
}

void UIMapHandle::OnDisable() {
    // Without this the walk would go on, since each finished walk starts the next.
    boyWalk_.Kill();
}

// The level that the player has reached counts, although it is not won yet.
void UIMapHandle::ShowProgress() {
    const auto show = [](engine::Text& label, int reached, int total) {
        // The clamp handles both sides: a restaurant not reached yet would be negative and shows
        // 0, and one left behind shows its full total.
        label.SetText(fmt::format("{}/{}", std::clamp(reached, 0, total), total));
    };
    const int level = Prefs::GetInt(keys::kLevels);
    show(*txtProgressBurger, level, GameTestData::TOTAL_LEVEL_BURGER);
    // Levels are numbered through all restaurants, so those of the first are taken off. If
    // level_Rest1 were 40, level 45 would show as 5.
    show(*txtProgressBBQ, level - GameTestConstan::level_Rest1, GameTestData::TOTAL_LEVEL_BBQ);
}

void UIMapHandle::WalkBoy() {
    const auto face = [this](float way) { return [this, way] { rectBoy->scale.x = way; }; };
    // Put back at the start and facing forwards, because the last walk ended with the scale at -1.
    // One round there and back takes 10 seconds.
    rectBoy->At(kStartBoyPos).Scaled(1);
    boyWalk_ = tween::Sequence(rectBoy)
                   .Then(tween::Move(rectBoy, kEndBoyPos, kBoyWalkSeconds))
                   .ThenCall(face(-1))
                   .Then(tween::Move(rectBoy, kStartBoyPos, kBoyWalkSeconds))
                   .OnComplete(this, [this] { WalkBoy(); });
}

// Upgrades

void UIMapHandle::SetUpUpgradeButtons() {
    // The burger restaurant opens its upgrades with the tutorial key, the others when the
    // restaurant before them is finished.
    const bool hasBurger = Prefs::HasKey(keys::kTutorialUpgrade), hasBbq = HasFinished(GameTestConstan::level_Rest1);
    imgUpgrade->SetActive(hasBurger);
    imgUpgradeBBQ->SetActive(hasBbq);
    imgUpgradeSeafood->SetActive(HasFinished(GameTestConstan::level_Rest2));
    imgSteakHouse->SetActive(HasFinished(GameTestConstan::level_Rest3));
    btnUpgradeCurrent->SetActive(hasBurger || hasBbq);

    btnUpgrade->onClick.Connect(*this, &UIMapHandle::OnClickUpgradeButton);
    btnUpgradeBBQ->onClick.Connect(*this, &UIMapHandle::OnClickUpgradeBBQ);
    btnUpgradeSeafood->onClick.Connect(*this, &UIMapHandle::OnClickUpgradeSeafoodButton);
    btnUpgradeSteakHouse->onClick.Connect(*this, &UIMapHandle::OnClickUpgradeSteakHouseButton);
    // Decided once, here: the shortcut leads to the BBQ upgrades as soon as they are open,
    // otherwise to those of the burger restaurant.
    btnUpgradeCurrent->onClick.Connect(*this,
                                       hasBbq ? &UIMapHandle::OnClickUpgradeBBQ : &UIMapHandle::OnClickUpgradeButton);
}

void UIMapHandle::OnClickUpgradeButton() {
    if (Prefs::HasKey(keys::kTutorialUpgrade)) onShowUpgradeBurger();
}

void UIMapHandle::OnClickUpgradeBBQ() {
    // A restaurant that is still closed explains itself in the info popup instead of opening its
    // upgrades. The seafood and steak house buttons follow the same pattern, each with the
    // restaurant before it. Content is loaded before the screen is shown.
    if (!HasFinished(GameTestConstan::level_Rest1)) return OnInitUIRestaurantInfo(kBbqRestaurant);
    LoadContentOf(kBbqRestaurant);
    onShowUpgradeBBQ();
}

void UIMapHandle::OnClickUpgradeSeafoodButton() {
    if (!HasFinished(GameTestConstan::level_Rest2)) return OnInitUIRestaurantInfo(kSeafoodRestaurant);
    LoadContentOf(kSeafoodRestaurant);
    onShowUpgradeSeafood();
}

void UIMapHandle::OnClickUpgradeSteakHouseButton() {
    if (!HasFinished(GameTestConstan::level_Rest3)) return OnInitUIRestaurantInfo(kSteakHouseRestaurant);
    LoadContentOf(kSteakHouseRestaurant);
    onShowUpgradeSteakHouse();
}

void UIMapHandle::onShowUpgradeBurger() {
    ShowUpgradeOf(kBurgerRestaurant);
}

void UIMapHandle::onShowUpgradeBBQ() {
    ShowUpgradeOf(kBbqRestaurant);
}

void UIMapHandle::onShowUpgradeSeafood() {
    ShowUpgradeOf(kSeafoodRestaurant);
}

void UIMapHandle::onShowUpgradeSteakHouse() {
    ShowUpgradeOf(kSteakHouseRestaurant);
}

void UIMapHandle::OnShowUpgrade() {
    ShowUpgradeOf(Game::IDRestaurant);
}

void UIMapHandle::ShowUpgradeOf(int restaurant) {
    const auto screen =
        UpgradeScreenFor({uiUpgradeBurger, uiUpgradeBBQ, uiUpgradeSeafood, uiUpgradeSteakHouse}, restaurant);
    // Without a screen for this restaurant nothing changes, IDRestaurant included. When there is
    // one, the number is stored before the popup is shown, and a later OnShowUpgrade returns to
    // the same restaurant.
    if (!screen) return;
    Game::IDRestaurant = restaurant;
    ShowPopup(**screen);
}

// Other screens

void UIMapHandle::OnShowShop(TAB_IAP tabIAP) {
    if (tabIAP == TAB_IAP::COIN || tabIAP == TAB_IAP::GEM) {
        // Coins and gems need a connection, so the player is told and the shop stays closed.
        // Boosts open without one, and tabs other than these three are ignored.
        if (!GameSupportTestUI::OnTestGetNetworkStatus()) return OnInitUINoInternet();
        GameSupportTestUI::OnLogEvent("Show_shop_map");
    } else if (tabIAP == TAB_IAP::BOOST) {
        if (Game::popupLoadAds) Game::popupLoadAds->object().Destroy();
        GameSupportTestUI::OnLogEvent("Show_Boostshop_map");
    } else {
        return;
    }
    shopController->SetActive(true);
    shopController->ShowShop(tabIAP);
}

void UIMapHandle::ShowSpinWheel() {
    AudioManage::PlayButtonClick();
    _spinWheel->SetActive(true);
}

void UIMapHandle::OnShowDecorate() {
    AudioManage::PlayButtonClick();
    uiDecorateHandle->SetActive(true);
}

void UIMapHandle::OnShowTutorial(int step) {
    tutorialMap->SetActive(true);
    tutorialMap->SetStep(step);
}

void UIMapHandle::onShowCustomerAds(int /*levelUnlock*/) {
    _uiCustomerAds->SetActive(true);
}

void UIMapHandle::onShow_groupIAP_Reward() {
    AudioManage::PlayCongrat();
    GroupRewardIAP->SetActive(true);
}

void UIMapHandle::OpenRewardFB() {
    if (_rewardFB) _rewardFB->SetActive(true);  // it is gone once claimed
}

void UIMapHandle::OnShowLoadingOut() {
    LoadingOut->SetActive(true);
}

void UIMapHandle::OnInitUIRestaurantInfo(int idRestaurant) {
    AudioManage::PlayButtonClick();
    Object& popup = restaurantInfoPopup(*canvas);
    // The data goes in before the popup is activated, so that it is not shown without its
    // restaurant.
    popup.Get<UIRestaurantInfo>()->OnSetData(idRestaurant);
    popup.SetActive(true);
}

void UIMapHandle::OnInitUIComingSoon() {
    // UIComingSoonHandle marks the player as a subscriber on sending the form, and from then on
    // the offer is not made again.
    if (!GameTestData::isSubscriber()) comingSoonPopup(*canvas).SetActive(true);
}

void UIMapHandle::OnInitUINoInternet() {
    noInternetPopup(*canvas).SetActive(true);
}

void UIMapHandle::OnInitUINoInternetBundle() {
    noInternetBundlePopup(*canvas).SetActive(true);
}

void UIMapHandle::OnInitUINoAds() {
    noAdsPopup(*canvas).SetActive(true);
}

void UIMapHandle::OnInitUIBuyFail() {
    buyFailPopup(*canvas).SetActive(true);
}

void UIMapHandle::ShowWarning(float x, std::string text) {
    // Hidden before it is moved, so a warning still on screen does not jump to the new place.
    uiWarningHandle->SetActive(false);
    uiWarningHandle->object().SetLocalPosition({x, Game::isSceneIPAD ? -100 : -60});
    uiWarningHandle->Show(std::move(text));
}

// The video button

void UIMapHandle::CheckTimeWatchAds() {
    // Each check ends the short pause of deactive_btn_video, whichever way the check turns out.
    Game::isCheckTimeAdsPause = false;
    const std::optional<DateTime> oldDate = Prefs::GetDate(keys::kWatchAds);
    ShowVideoButton(!oldDate);
    if (!oldDate) return _countTimewaitAds.Stop();

    const DateTime now = DateTime::Now();
    // A rest lasts until the day changes. The year is compared as well, because on 1 January the
    // day of the year is lower than on the day before.
    if (now.Year() > oldDate->Year() || now.DayOfYear() > oldDate->DayOfYear()) {
        _countTimewaitAds.Stop();
        return EndVideoRest();
    }
    // The rest of the same day ends at 23:59: at 22:00 there are 7140 seconds to go. A routine
    // already running picks up the new value by itself, because it reads newDate on each turn.
    newDate = now.Midnight() + (DateTime::kDay - DateTime::kMinute);
    if (!_countTimewaitAds.IsRunning()) _countTimewaitAds = StartRoutine(CountVideoRest());
}

engine::Routine UIMapHandle::CountVideoRest() {
    // The time left is taken from the clock on each turn instead of being counted down, so a delay
    // between turns does not add up. Less than a whole second left ends the loop.
    for (int left; (left = static_cast<int>(newDate - DateTime::Now())) > 0;) {
        txtTimeVideo->SetText(CountdownText(left));
        co_await engine::RealSeconds(1);
    }
    EndVideoRest();
}

void UIMapHandle::EndVideoRest() {
    UserDataUtils::DeleteKey(keys::kWatchAds);
    // Resets the count in memory and in storage together, so the next day's videos start from 0 in
    // both.
    UserDataUtils::SetInt(keys::kCountWatchAds, Game::WatchAds = 0);
    ShowVideoButton(true);
}

void UIMapHandle::ShowVideoButton(bool available) {
    btnVideo->SetActive(available);
    btnVideo->SetEnabled(available);
    btnVideoDeActive->SetActive(!available);
    // Cleared only when the button is free; during a rest CountVideoRest fills this label.
    if (available) txtTimeVideo->SetText("");
}

void UIMapHandle::deactive_btn_video() {
    btnVideo->SetActive(false);
    // Keeps onResumed from showing the button again during these 7 seconds. The delayed
    // CheckTimeWatchAds clears the flag and shows the button if no rest is due.
    Game::isCheckTimeAdsPause = true;
    Invoke("acive_btn_video", kVideoPauseSeconds, [this] { CheckTimeWatchAds(); });
}

// Sales

void UIMapHandle::count_downTimer_SP() {
    ShowSaleTimeLeft(keys::kCountDownStarterPack);
}

void UIMapHandle::count_downTimer_SPO() {
    ShowSaleTimeLeft(keys::kCountDownSpecialOffer);
}

void UIMapHandle::ShowSaleTimeLeft(const char* key) {
    // A part of a second is dropped, so the sale counts as over when less than one whole second is
    // left.
    const int left = static_cast<int>(StartSale(key) - DateTime::Now());
    if (left > 0) return text_timer_sale->SetText(HoursMinutesAndSeconds(left));
    text_timer_sale->SetActive(false);
    // The parent goes as well, so the frame around the label does not stay behind empty.
    text_timer_sale->object().Parent()->SetActive(false);
}

}  // namespace dunelark
