#pragma once

#include <array>
#include <string>

#include "engine/fwd.h"
#include "engine/time/date_time.h"
#include "engine/tween/tween.h"

namespace dunelark {

class ProcessLoading;
class ShopController;
class TutorialMap;
class UIWarningHandle;
enum class TAB_IAP;

// The map's hub: whatever wants another of the map's screens opened asks here.
class UIMapHandle : public engine::Component {
public:
    static inline Ref<UIMapHandle> Instance;

    // Screens that lie hidden in the scene and open when they are activated.
    Ref<Object> uiUpgradeBurger, uiUpgradeBBQ, uiUpgradeSeafood, uiUpgradeSteakHouse, uiDecorateHandle;
    Ref<Object> _uiCustomerAds, _spinWheel, _rewardFB, GroupRewardIAP, warningAds, LoadingOut;
    Ref<ShopController> shopController;
    Ref<UIWarningHandle> uiWarningHandle;
    Ref<ProcessLoading> loading;
    std::array<Ref<TutorialMap>, 2> LstTusMap;  // for phones, and for tablets
    Ref<TutorialMap> tutorialMap;               // the one in use

    // Popups that are made when they are needed. Each adds its popup to the parent, hidden, and returns its root.
    using PopupTemplate = std::function<Object&(Object& parent)>;
    Ref<Object> canvas;
    PopupTemplate restaurantInfoPopup, comingSoonPopup, noInternetPopup, noAdsPopup, buyFailPopup;
    PopupTemplate noInternetBundlePopup;  // its words are about a download

    // The restaurants
    Ref<engine::Button> btnUpgrade, btnUpgradeBBQ, btnUpgradeSeafood, btnUpgradeSteakHouse;
    Ref<Object> imgUpgrade, imgUpgradeBBQ, imgUpgradeSeafood, imgSteakHouse;
    Ref<engine::Button> btnUpgradeCurrent;  // at the screen's edge: for the restaurant that the player has reached
    Ref<engine::Text> txtProgressBurger, txtProgressBBQ;

    // The video button, and the time left of a sale
    Ref<engine::Button> btnVideo;
    Ref<Object> btnVideoDeActive;
    Ref<engine::Text> txtTimeVideo, text_timer_sale;

    Ref<Object> rectBoy;

    // Upgrades. The first four pass a gate; the next four do not.
    void OnClickUpgradeButton();
    void OnClickUpgradeBBQ();
    void OnClickUpgradeSeafoodButton();
    void OnClickUpgradeSteakHouseButton();
    void onShowUpgradeBurger();
    void onShowUpgradeBBQ();
    void onShowUpgradeSeafood();
    void onShowUpgradeSteakHouse();
    void OnShowUpgrade();  // of IDRestaurant

    void OnShowShop(TAB_IAP tabIAP);
    void ShowSpinWheel();
    void OnShowDecorate();
    void OnShowTutorial(int step);
    void onShowCustomerAds(int levelUnlock);
    void onShow_groupIAP_Reward();
    void OpenRewardFB();
    void OnShowLoadingOut();
    void OnShowGiftCode() {}
    void OnShowAds() {}
    void OnCheckShowAds() {}  // the map shows no interstitial in any country
    void OnCheckBuyStarterPack() {}

    void OnInitUIRestaurantInfo(int idRestaurant);
    void OnInitUIComingSoon();
    void OnInitUINoInternet();
    void OnInitUINoInternetBundle();
    void OnInitUINoAds();
    void OnInitUIBuyFail();

    // A toast over the pre-level screen's first, second or third booster.
    void OnShowWarning1(std::string text) { ShowWarning(-200, std::move(text)); }
    void OnShowWarning2(std::string text) { ShowWarning(0, std::move(text)); }
    void OnShowWarning3(std::string text) { ShowWarning(200, std::move(text)); }

    // Once the day's videos are used up, the video button rests until a minute before midnight.
    void CheckTimeWatchAds();
    // Takes the video button away for a few seconds.
    void deactive_btn_video();

    void count_downTimer_SP();
    void count_downTimer_SPO();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowProgress();
    void SetUpUpgradeButtons();
    void ShowUpgradeOf(int restaurant);
    void ShowWarning(float x, std::string text);
    void ShowSaleTimeLeft(const char* key);
    void WalkBoy();

    void ShowVideoButton(bool available);
    void EndVideoRest();
    engine::Routine CountVideoRest();

    engine::DateTime newDate;  // when the video button comes back
    engine::RoutineHandle _countTimewaitAds;
    engine::Tween boyWalk_;
};

}  // namespace dunelark
