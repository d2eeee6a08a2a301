/*
 * Offers a shop video in exchange for gems or coins, passes the choice to ShopController, and has
 * static payouts that add the amount and refresh the wallet if a shop exists. It also runs a
 * waiting bar that hides itself.
 */
#include "shop/warning_ads.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "effects/popup.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/shop_controller.h"

namespace dunelark {

using Game = GameTestSetting;

void WarningAds::OnEnable() {
    constexpr Vec2 kQuestionPlace{0, 44};
    txtGems->SetText(fmt::format("+{}", Game::GemsWatchShop));
    txtCoins->SetText(fmt::format("+{}", Game::CoinsWatchShop));

    // A used-up cap shows only the OK button and the come-back text; otherwise OK is hidden and
    // the three choices appear.
    const bool usedUp = ShopController::CheckDailyCap();
    btnOK->SetActive(usedUp);
    for (const Ref<Object>& choice : {btnCance, btnGem, btnCoins}) choice->SetActive(!usedUp);
    txtContinue->SetTerm(usedUp ? "shop.come-back" : "WatchContent");
    if (!usedUp) txtContinue->object().At(kQuestionPlace);
    Get<Popup>()->Open();
}

void WarningAds::WatchVideo(int id) {
    // Other ids only click and leave the panel open.
    if (id != ShopController::kGemVideo && id != ShopController::kCoinVideo) return AudioManage::PlayButtonClick();
    SetActive(false);
    if (ShopController::Instance) ShopController::Instance->WatchVideo(id);
    GameSupportTestUI::OnLogEvent("Watch_ads_shop");
}

void WarningAds::Close() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

void WarningAds::RewardAdsCoins() {
    GameTestConstan::AddCoin(Game::CoinsWatchShop);
    if (ShopController::Instance) ShopController::Instance->ShowWallet();
}

void WarningAds::RewardAdsGems() {
    GameTestConstan::AddGem(Game::GemsWatchShop);
    if (ShopController::Instance) ShopController::Instance->ShowWallet();
}

void LoadingIAP::Update() {
    constexpr float kFillSeconds = 2, kLifeSeconds = 7;
    // timeLeft counts up: at 1 s the bar is half full, and the frame after it passes 2 s it
    // restarts from 0. timeCount runs on through the refills, so the bar goes after 7 s.
    if (timeLeft <= kFillSeconds) {
        timeLeft += engine::Time::Delta();
        LoadBar->fillAmount = std::min(timeLeft / kFillSeconds, 1.0f);
    } else {
        timeLeft = 0;
    }
    timeCount += engine::Time::Delta();
    if (timeCount >= kLifeSeconds) SetActive(false);
}

}  // namespace dunelark
