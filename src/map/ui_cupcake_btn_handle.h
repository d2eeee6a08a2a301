#pragma once

#include <utility>

#include "core/level_types.h"
#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The cupcake truck: a delivery every two hours, sooner for gems, and five levels that make a delivery larger.
class UICupcakeBtnHandle : public engine::Component {
public:
    static constexpr int kUnlockLevel = kCupcakeTruckLevel, kTopLevel = 5, maxCupcakeNumber = kCupcakeTruckHolds;

    static inline Ref<UICupcakeBtnHandle> Instance;

    // On the button that leads to the truck
    Ref<Object> cupcakeNavBtn, navBtnAnimateImg, imgLock, cupcakeNumBG, cupcakeDisplayImg;
    Ref<engine::Text> cupcakeDisplayTxt;
    // At the truck
    Ref<Object> cupcakeHouse, cupcakeNotifyBtn, deliveryNowBtn, upgradeBtn;
    Ref<engine::Text> notifyCupcakeNumberTxt, deliveryCountdownTxt;
    // Its panels
    Ref<Object> cupcakeDeliveryPanel, cupcakeUpgradePanel, fullCupcakeWarningPanel, nearFullWarningPanel;
    Ref<engine::Text> buyDeliveryTxt, deliveryContentTxt, IndextCupcakeText;
    Ref<engine::Text> upgradeAcceptTxt, upgradeIncreaseNumberTxt, upgradeCurrentReceiveNumberTxt;
    Ref<engine::Image> upgradeLevelProgressBar, nearFullProgressBar;
    Ref<Object> upgradeCreamIconImg;
    Ref<engine::Text> nearFullProgressTxt, nearFullContentTxt;

    engine::Template flyingCupcake;
    Ref<Object> canvas;

    // Collecting
    void onReceiveCupcakeBtnClick();
    void onNearFullClaimButtonClick();
    void showPopupFull(bool full);

    // Not waiting
    void OnDeliveryNowBtnClick();
    void OnBuyDeliveryBtnClick();
    void SetDeliveryDialogContentTxtValues();

    // Upgrading
    void OnUpgradeBtnClick();
    void OnUpgradeAcceptBtnClick();
    void checkUpgradeCupcake();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Unlock();
    void ShowWait(double wait);
    void Receive();
    engine::Routine FlyCupcakes(int count);
    void DrawLevelPanel(int level);

    bool unlocked_ = false;
    std::pair<int, int> shownWait_{-1, -1};  // the seconds begun and the whole seconds of the wait
};

// One of the truck's panels.
class UICupcakePopupEffectHandle : public engine::Component {
public:
    void Close();

protected:
    void OnEnable() override;
};

// A thrown cupcake: straight to a canvas position, and `height` world units over that line on the way.
engine::Tween Toss(Object& thrown, Vec2 to, float height, float seconds);

}  // namespace dunelark
