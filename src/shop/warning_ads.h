#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Asks whether the shop's free video is to pay gems or coins, or says that today's are used up.
class WarningAds : public engine::Component {
public:
    Ref<engine::Text> txtContinue, txtGems, txtCoins;
    Ref<Object> btnCance, btnGem, btnCoins, btnOK;

    // ShopController::kGemVideo or kCoinVideo.
    void WatchVideo(int id);
    void Close();

    // These pay without a video.
    static void RewardAdsCoins();
    static void RewardAdsGems();

protected:
    void OnEnable() override;
};

// A bar that fills again and again, and goes away by itself.
class LoadingIAP : public engine::Component {
public:
    Ref<engine::Image> LoadBar;

protected:
    void OnEnable() override { timeLeft = timeCount = 0; }
    void Update() override;

private:
    float timeLeft = 0, timeCount = 0;
};

}  // namespace dunelark
