#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "level/result_popup.h"

namespace dunelark {

class ControlStar;

// The end of a won level. It saves the result when it is activated, then counts the rewards into the wallet.
// Whatever has not been counted when the player leaves is paid then.
class GameWin : public ResultPopup {
public:
    static inline Ref<GameWin> Instance;
    static inline bool isReward = false;  // this win's coins have been doubled

    Ref<engine::Text> txtGems, txtTotal, txtCombo, txtDoubleCoin;
    Ref<engine::Text> infoGem, infoCoin, infoCombo;
    Ref<Object> btnContinue, btnWatch, popupRewardVideo;
    Ref<ControlStar> starEffect;
    int star = 0;

    void ShowGamewin();
    void HideGamewin();
    void ShowLuckyBox();  // the buttons, once all is counted
    void PlayTextDoubleCoins();

    void WatchVideo();
    void btnGameWin();  // Continue
    void OnShowUpgradePopup();
    void checkShowPopUp();  // to the map
    void ContentInternet();
    void clickGem();
    void clickCoin();
    void clickCombo();

    // The gems that the first win of a level pays.
    static int MilestoneGems(int level);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void CountWin();
    void SaveResult();
    void PlayFanfare();

    void CountUp(const Ref<engine::Text>& label, int from, int to, std::function<void()> then);
    void CountGems();
    void CountCoins();
    void CountCombo();
    void PayGems();
    void PayCoins();
    void PayMilestone();
    void PayEverything();

    int gemsOwed_ = 0, coinsOwed_ = 0;
    engine::Tween counting_;
};

// Shows the coins that a video has doubled, and flies them to the win popup's total.
class RanDomRewardVideo : public engine::Component {
public:
    Ref<engine::Text> numberCoin;
    Ref<Object> _target;

protected:
    void OnEnable() override;

private:
    engine::Routine Fly();
};

// The cheer that drops in between the last customer and the win popup.
class EffectGameWin : public engine::Component {
public:
    float x = 0, yStart = 0, yEnd = 0;
    Ref<Object> starFly;  // may be empty

protected:
    void Start() override;
};

}  // namespace dunelark
