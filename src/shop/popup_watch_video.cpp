/*
 * Runs the map's gem gift, the small panel that shares its daily lock, and the wobbling bubble.
 * Activating the popup picks a gift and counts an opening; a rewarded video reopens the popup,
 * which then finds the saved amount and doubles it. Claiming pays out, may store the lock date,
 * and has the panel read it again. Popup and panel meet through saved keys, with the opening count
 * also held in memory.
 */
#include "shop/popup_watch_video.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "map/countdown.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;
using engine::DateTime;
using Game = GameTestSetting;

constexpr int kSmallestGift = 3, kLargestGift = 4;
constexpr int kLockingOpening = 5;
constexpr float kAutoClaimSeconds = 10;
constexpr Vec2 kGiftPlace{95, 0}, kClaimedGiftPlace{95, 115};
constexpr Vec2 kClaimAlone{0, -202.3f}, kClaimBesideWatch{-135, -202.3f};
constexpr float kBubbleStep = 0.5f;

int OpeningsToday() {
    return Prefs::GetInt(keys::kCountWatchAds);
}

}  // namespace

void PopupWatchVideo::OnEnable() {
    Click_claim_auto = false;
    // The saved amount marks a gift to be doubled: Continue writes it and Grant deletes it. A
    // saved 3 pays 6. Otherwise 3 or 4 is drawn, the + 1 being there because the range leaves out
    // its upper end.
    const bool doubled = Prefs::HasKey(keys::kRewardVideoRandom);
    Value_reward_video =
        doubled ? 2 * Prefs::GetInt(keys::kRewardVideoRandom) : engine::Random::Range(kSmallestGift, kLargestGift + 1);
    // Read before this opening is counted. Doubling takes a second opening, so the last one offers
    // no video: with a limit of 6, a stored 4 still offers it and a stored 5 does not.
    ShowButtons(!doubled && OpeningsToday() < Game::MaxWatchAds - 1);
    UserDataUtils::SetInt(keys::kCountWatchAds, ++Game::WatchAds);

    numberGem->SetText(fmt::format("+{}", Value_reward_video));
    groupGem->At(kGiftPlace).Scaled(1).SetActive(true);
    groupReward->Scaled(1).SetActive(true);
    if (groupCongrat) groupCongrat->SetActive(true);
    if (groupComeback) groupComeback->SetActive(false);
    AudioManage::PlayCongrat();
    Get<Popup>()->Open();
    if (doubled) Invoke("AutoClaim", kAutoClaimSeconds, [this] { ClaimGift(false); });
}

void PopupWatchVideo::ShowButtons(bool offerVideo) {
    for (const Ref<Object>& each : {Button_watch, groupBoost, Claim}) each->SetActive(offerVideo);
    claim_OK->SetActive(!offerVideo);
    Button_claim->At(offerVideo ? kClaimBesideWatch : kClaimAlone);
}

void PopupWatchVideo::Continue() {
    if (Click_claim_auto) return;
    AudioManage::PlayButtonClick();
    Prefs::SetInt(keys::kRewardVideoRandom, Value_reward_video);
    if (OpeningsToday() >= Game::MaxWatchAds) {
        UIMapHandle::Instance->CheckTimeWatchAds();
        return SetActive(false);
    }
    const auto onResult = [this](bool rewarded) {
        // A gift claimed in the meantime is already paid and must not be reopened.
        if (rewarded && !Click_claim_auto) ReopenDoubled();
    };
    UpLtvController::Instance()->showRewardVideo(this, onResult, "PopupWatchVideo");
}

void PopupWatchVideo::ReopenDoubled() {
    // The doubling is done in OnEnable, which runs on activation, so the popup has to go inactive
    // first.
    SetActive(false);
    TopBarMap::Instance->ShowPopupVideo();
}

void PopupWatchVideo::ClaimGift(bool tapped) {
    // The button and the ten-second timer can both arrive here. The first sets the flag and the
    // other returns, so the gift is paid once.
    if (std::exchange(Click_claim_auto, true)) return;
    CancelInvoke("AutoClaim");
    AudioManage::AudioClick(sounds::kReward);
    UIMapHandle::Instance->deactive_btn_video();
    Grant();  // at once, so that quitting during the flourish loses nothing

    // The watch button is active only if this opening offered a video. An automatic claim never
    // counts as passing it over.
    const bool passedOverVideo = tapped && Button_watch->IsActiveSelf();
    tween::MoveLocal(groupGem, kClaimedGiftPlace, 0.5f).Unscaled().OnComplete(this, [this, passedOverVideo] {
        PutAway();
        if (passedOverVideo && !Prefs::HasKey(keys::kNoAds))
            UpLtvController::Instance()->showInterstitial({}, "Get Gem One");
    });
}

void PopupWatchVideo::PutAway() {
    groupGem->Scaled(0);
    tween::Scale(groupReward, 0, 1).Unscaled().OnComplete(this, [this] {
        TopBarMap::Instance->updateCoinGem();
        groupBoost->SetActive(false);
        groupReward->SetActive(false);
    });
    // Comes after Grant, so the panel sees a lock date that was just stored.
    if (WatchAd::intance) WatchAd::intance->ResetWatch();
    Get<Popup>()->Close({.scale = 1, .seconds = GameSupportTestUI::timeClose});
}

// Doubled gifts can step over the fifth opening; the day then ends at the last one.
void PopupWatchVideo::Grant() {
    const int openings = OpeningsToday();
    if (openings >= 1 && openings < kLockingOpening) {
        Game::OnLogEvent(fmt::format("Reward_Map_Gem_{}", Game::videoGem1));
    } else if ((openings == kLockingOpening || openings >= Game::MaxWatchAds) && !Prefs::GetDate(keys::kWatchAds)) {
        // Written only when no date is stored, so later claims do not move the lock.
        UserDataUtils::SetDate(keys::kWatchAds, DateTime::Now());
    }
    GameTestConstan::AddGem(Value_reward_video, false);
    Prefs::DeleteKey(keys::kRewardVideoRandom);
}

// The watch panel

void WatchAd::ResetWatch() {
    // Stopped first, or a second call would leave two countdowns writing to one label.
    countdown_.Stop();
    const std::optional<DateTime> lockedAt = Prefs::GetDate(keys::kWatchAds);
    if (!lockedAt) return OfferVideo();
    const DateTime now = DateTime::Now();
    // Calendar days count, not 24 hours: a lock from 23:00 is gone at 00:10.
    if (now.CalendarDaysSince(*lockedAt) > 0) return Unlock();
    btnWatch->interactable = false;
    // The countdown aims at 23:59, so at 20:00 it starts from 14340 seconds, and in the day's last
    // minute it unlocks at once. An inactive panel needs none, as OnEnable calls ResetWatch again.
    if (IsActive()) countdown_ = StartRoutine(CountDownTo(now.Midnight() + (DateTime::kDay - DateTime::kMinute)));
}

engine::Routine WatchAd::CountDownTo(DateTime endOfDay) {
    for (int left; (left = static_cast<int>(endOfDay - DateTime::Now())) > 0;) {
        txtWatch->SetText(CountdownText(left));
        co_await engine::RealSeconds(1);
    }
    Unlock();
}

void WatchAd::Unlock() {
    UserDataUtils::DeleteKey(keys::kWatchAds);
    // Both copies go to zero: the popup counts up from the one in memory, while OpeningsToday
    // reads the stored one.
    UserDataUtils::SetInt(keys::kCountWatchAds, Game::WatchAds = 0);
    OfferVideo();
}

void WatchAd::OfferVideo() {
    btnWatch->interactable = true;
    txtWatch->SetTerm("WatchAds");
}

void WatchAd::WatchVideo() {
    AudioManage::PlayButtonClick();
    UpLtvController::Instance()->showRewardVideo(this, {}, "WatchAd_WatchVideo");
}

void WatchAd::ShowVideoAd() {
    SetActive(true);
    Get<Popup>()->Open();
}

void WatchAd::ShowPanel() {
    Get<Popup>()->panel->SetActive(true);
}

void WatchAd::Closed() {
    AudioManage::PlayButtonClick();
    Get<Popup>()->Close();
}

void WatchAd::ContentInternet() {
    SetActive(false);
    Game::showNoInternetPopup();
}

// The bubble

engine::Routine WatchVideoBubble::Loop() {
    static constexpr Vec2 kHome{-35.05f, 7.05f}, kOut{-85, 57};
    static constexpr Vec2 kWobble[] = {{-1.08f, 1.05f}, {-1.15f, 1.08f}, {-1.08f, 1.15f}, {-1.15f, 1.08f}};
    object().At(kHome).Scaled(0);
    // Each wait keeps to the clock of the tween it waits for: real time for the glides, game time
    // for the wobble. At normal speed a round takes 0.5 + 2 + 0.5 + 3 = 6 seconds.
    for (;;) {
        Glide(kOut, {-1.1f, 1.1f});
        co_await engine::RealSeconds(kBubbleStep);
        for (const Vec2 scale : kWobble) {
            tween::Scale(this, scale, kBubbleStep);
            co_await engine::Seconds(kBubbleStep);
        }
        Glide(kHome, {0, 0});
        co_await engine::RealSeconds(kBubbleStep);
        co_await engine::Seconds(3);
    }
}

void WatchVideoBubble::Glide(Vec2 place, Vec2 scale) {
    tween::Move(this, place, kBubbleStep).Unscaled();
    tween::Scale(this, scale, kBubbleStep).Unscaled();
}

}  // namespace dunelark
