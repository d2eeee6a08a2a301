// The shop's free videos, and the chest that shows what they paid.
#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/animation/rig.h"
#include "engine/ui/text.h"
#include "level/ui_game_play_handle.h"
#include "map/reward_reveal.h"
#include "map/ui_map_handle.h"
#include "shop/boost_shop_controller.h"
#include "shop/shop_controller.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

using Game = GameTestSetting;

constexpr float kRewardDelay = 0.5f;
// The reward rises from -65 to 69, and PutRewardAway sets it back for the next one.
constexpr float kInChestY = -65, kOverChestY = 69, kRewardSwell = 1.3f;

}  // namespace

void ShopController::WatchVideo() {
    AudioManage::PlayButtonClick();
    // The map's prompt is preferred; a level shows its own, and with neither nothing opens.
    if (UIMapHandle::Instance) return UIMapHandle::Instance->warningAds->SetActive(true);
    if (UIGamePlayHandle::Instance) UIGamePlayHandle::Instance->warningAds->SetActive(true);
}

void ShopController::WatchVideo(int id) {
    AudioManage::PlayButtonClick();
    if (id != kGemVideo && id != kCoinVideo) return;
    const auto onResult = [this, id](bool rewarded) {
        if (rewarded) id == kGemVideo ? OnCheckRewardAdGems() : OnCheckRewardAdCoins();
    };
    UpLtvController::Instance()->showRewardVideo(this, onResult, fmt::format("WaringAds_WatchVideo_{}", id));
}

bool ShopController::CheckDailyCap() {
    if (Game::WatchAdsShop < Game::MaxWatchShop) return false;
    // Stored once only, so later checks do not move the moment forward.
    if (!engine::Prefs::HasKey(keys::kWatchAdsShop))
        UserDataUtils::SetDate(keys::kWatchAdsShop, engine::DateTime::Now());
    return true;
}

void ShopController::OnCheckRewardAdCoins() {
    GameTestConstan::AddCoin(Game::CoinsWatchShop, false);
    Game::OnLogEvent("Ads_Coins_Shop");
    // The zero for the other currency matters later: it picks the chest and hides the unused
    // group.
    CountVideo(Game::CoinsWatchShop, 0);
}

void ShopController::OnCheckRewardAdGems() {
    GameTestConstan::AddGem(Game::GemsWatchShop, false);
    Game::OnLogEvent("Ads_Gems_Shop");
    CountVideo(0, Game::GemsWatchShop);
}

// A video that outlasts the shop is paid all the same, without the chest.
void ShopController::CountVideo(int coins, int gems) {
    UserDataUtils::SetInt(keys::kCountWatchAdsShop, ++Game::WatchAdsShop);
    // An inactive component cannot run the routine, so the counters are set at once instead.
    if (!IsActive()) return UpdateCoinGemShop(false);
    StartRoutine(ShowRewardSoon(coins, gems));
}

engine::Routine ShopController::ShowRewardSoon(int coins, int gems) {
    imgBG->interactive = false;  // the second half of a double tap must not start anything under the chest
    co_await engine::RealSeconds(kRewardDelay);
    OnShowRewardAd(coins, gems);
}

void ShopController::OnShowRewardAd(int coin, int gem) {
    // PutRewardAway leaves the chests alone, so both are set each time. Any gems choose the gem
    // chest, even if coins come too.
    box->SetActive(gem <= 0);
    gemBox->SetActive(gem > 0);
    PopupRewardIAP->SetActive(true);
    (gem > 0 ? gemBox : box)->Reinitialize();
    StartRoutine(Unbox(coin, gem));
}

engine::Routine ShopController::Unbox(int coins, int gems) {
    co_await engine::RealSeconds(kUnboxingSeconds);
    ShowStepRewardAd(coins, gems);
}

void ShopController::ShowStepRewardAd(int coin, int gem) {
    // A payment of 0 coins and 2 gems hides the coin group, so its +0 is not seen.
    groupCoin->SetActive(coin > 0);
    groupGem->SetActive(gem > 0);
    txtNumCoinIAP->SetText(fmt::format("+{}", coin));
    txtNumGemIAP->SetText(fmt::format("+{}", gem));
    OnPlayEffect();
}

void ShopController::OnPlayEffect() {
    AudioManage::AudioClick(sounds::kCongratulation);
    RevealReward(*groupReward, kOverChestY, kRewardSwell).Unscaled().OnComplete(this, [this] {
        // The button waits for the rise to end, so it cannot dismiss the reward halfway.
        btnOK->SetActive(true);
    });
}

void ShopController::CloseRewardIAP() {
    AudioManage::PlayButtonClick();
    AudioManage::AudioClick(sounds::kReward);
    // The money was added before the chest opened, but the counters still show the old balance,
    // which gives them something to count from.
    UpdateCoinGemShop(true);
    if (BoostShopController::Instance) BoostShopController::Instance->UpdateCoinGemShop(true);
    PutRewardAway();
    // The answer is not needed here: the call stores the moment if this video was the last
    // allowed.
    CheckDailyCap();
}

// Also runs from OnDisable, so it has to work when no chest is up.
void ShopController::PutRewardAway() {
    for (const Ref<Object>& each : {btnOK, groupCoin, groupGem, PopupRewardIAP}) each->SetActive(false);
    groupReward->position.y = kInChestY;
    imgBG->interactive = true;
}

}  // namespace dunelark
