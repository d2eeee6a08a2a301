/*
 * Runs the purchase popup for a booster from its opening to the player's answer. ShowUIBoostInfo
 * freezes play and ShowInfoBoost fills in the texts and prices; then a purchase, a video or
 * closing ends it. Purchases and videos meet in Grant, which stocks the booster, uses it and
 * resumes play. The way to the gem shop is different: it hides the popup but leaves the game
 * paused. answered_ is shared by all these paths and stops a second answer while the popup is
 * closing.
 */
#include "level/ui_boost_info.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "effects/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/boost_gameplay.h"
#include "level/stock_offer.h"
#include "level/ui_game_play_handle.h"
#include "shop/shop_controller.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {

using Setting = GameTestSetting;

void UIBoostInfo::OnEnable() {
    Instance = this;
    btnBuy3->SetActive(false);
    btnWatchAds->SetActive(true);
}

void UIBoostInfo::OnDisable() {
    Instance = nullptr;
}

void UIBoostInfo::ShowUIBoostInfo() {
    answered_ = false;
    Setting::OnPauseGame();
    Get<Popup>()->Open();
    Get<Popup>()->WhenSprung(Setting::StopAllAudio);
}

void UIBoostInfo::ShowInfoBoost(int ID, std::string name, std::string price, std::string content) {
    IDBoost = ID;
    txtBoostName->SetText(std::move(name));
    txtPrice->SetText(std::move(price));
    txtContent->SetText(std::move(content));
    // Any other ID still changes the texts, but keeps the icon and prices that were set before.
    if (ID >= int(PlayBooster::Speed) && ID <= int(PlayBooster::FastCook)) {
        const PlayBoosterInfo& info = PlayBoosterInfo::Of(PlayBooster(ID));
        ImgBoost->sprite = info.icon;
        priceOfThree_ = *info.priceOfThree;
        priceBoost = PriceOfOne(priceOfThree_);
        txtBuy3->SetNumber(priceOfThree_);
    }
    txtBuy1->SetNumber(priceBoost);
}

void UIBoostInfo::Buy(int amount, int price) {
    if (answered_) return;
    AudioManage::PlayButtonClick();
    // The network matters only when the gems fall short. Without it the popup stays open and
    // unanswered, so the player can still choose a video or close.
    if (GameTestConstan::Spend({.gems = price})) return Grant(amount);
    if (!UIGamePlayHandle::Instance->CheckNetwork()) return;
    // Play stays frozen until the shop brings this popup back.
    Setting::isShowPopupBoost = IDBoost;
    // Hide and not ResumePlay, which would let the level run on behind the shop.
    Hide();
    UIGamePlayHandle::Instance->OnShowShop(TAB_IAP::GEM);
}

void UIBoostInfo::WatchAds() {
    if (answered_) return;
    AudioManage::PlayButtonClick();
    const auto onResult = [this](bool rewarded) {
        // Only a rewarded video counts as the answer, so a failed one leaves the buttons working.
        // Setting answered_ before the delay keeps a tap on buy or close from getting in ahead of
        // the grant.
        if (rewarded && !std::exchange(answered_, true)) StartRoutine(GrantAfterVideo());
    };
    UpLtvController::Instance()->showRewardVideo(this, onResult, "BoostInfo");
}

engine::Routine UIBoostInfo::GrantAfterVideo() {
    co_await engine::RealSeconds(kVideoRewardDelay);
    Grant(1);
}

void UIBoostInfo::Grant(int amount) {
    // Clears the reminder for ReopenBoosterPurchase, which would otherwise open this offer again
    // after a later visit to the shop.
    Setting::isShowPopupBoost = 0;
    BoostGameplay::Instance->AddToStock(PlayBooster(IDBoost), amount);
    BoostGameplay::Instance->Use(PlayBooster(IDBoost));
    ResumePlay();
}

void UIBoostInfo::Close() {
    if (answered_) return;
    AudioManage::PlayButtonClick();
    ResumePlay();
}

void UIBoostInfo::ResumePlay() {
    Setting::UnPauseGame();
    Setting::PlayAllAudio();
    Hide();
}

void UIBoostInfo::Hide() {
    answered_ = true;
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Close();
}

}  // namespace dunelark
