#pragma once

#include <string>

#include "engine/fwd.h"
#include "level/level_type.h"

namespace dunelark {

class GameLost;
class GameWin;
class NeedBuyCus;
class NeedBuyTimes;
class PauseGameControll;
class ProcessLoading;
class ShopController;
class UIChanceHandle;
class UIWarningHandle;
enum class TAB_IAP;

// The hub of a level scene: it holds the scene's popups and screens, and opens them for whoever asks.
class UIGamePlayHandle : public engine::Component {
public:
    static inline Ref<UIGamePlayHandle> Instance;

    Ref<GameWin> gameWin;
    Ref<GameLost> gameLost;
    Ref<PauseGameControll> gamePause;
    Ref<NeedBuyCus> needBuyCus;
    Ref<NeedBuyTimes> needBuyTimes;
    Ref<UIChanceHandle> uiChanceHandle;
    Ref<ShopController> shopController;
    Ref<ProcessLoading> loading;
    // These show themselves when they are activated.
    Ref<Object> uiUpgradeHandle, uiUpgradeBBQ, uiUpgradeSeafood, uiUpgradeSteakhouse;
    Ref<Object> FashionPopUp, BoostPopUp, uiSpecialOffer, iapStarterPack, GroupRewardIAP, warningAds, UIWarningSyn;
    Ref<Object> LoadingOut;
    Ref<UIWarningHandle> uiWarningHandle;
    // The parent of the popups that are made from templates.
    Ref<Object> canvas;
    engine::Template noInternetTemplate, noAdsTemplate;

    // Upgrades and outfits
    void OnShowUpgrade();  // of the current restaurant
    void onShowUpgradeBurger();
    void onShowUpgradeBBQ();
    void onShowUpgradeSeafood();
    void onShowUpgradeSteakhouse();
    void OnShowFashion();  // or the booster shop, for a player with gems to spend or every outfit
    void showFashionIngame();

    // Shop and offers
    bool CheckNetwork();  // tells the player when there is none
    void OnShowShop();
    void OnShowShop(TAB_IAP tabIAP);
    void showBoostIngame() { BoostPopUp->SetActive(true); }
    void OnShowSpecialOffer();
    void OnShowStarterPack() {}  // the pack is never offered in a level
    void onShow_groupIAP_Reward();
    void OnInitNoInternet();
    void OnInitUINoAds();
    void HasAnotherDeviceLogined();        // halts play behind the sync warning
    void OnShowWarning(std::string text);  // the toast, at the top of the kitchen

    // The level's own popups
    void OnShowChancePopup(LEVEL_TYPE type);
    void OnUpdateChancePopup();
    void ShowLosePopup();
    // For a closing shop or offer: these bring back what sent the player there, and clear its flag.
    void ReopenBoosterPurchase();
    bool ReopenPendingOffer();  // false when no rescue or second chance was waiting

    // Leaving
    void OnShowLoadingOut() { LoadingOut->SetActive(true); }
    void Loading(int timeAnimation, int nextScene);
    void LoadMap();
    void ReloadLevel();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowUpgradeOf(int restaurant);
};

}  // namespace dunelark
