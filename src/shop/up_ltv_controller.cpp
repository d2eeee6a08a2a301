/*
 * Keeps an interstitial, a rewarded video and an app-open ad loaded ahead of need, and drops and
 * reloads each one after it closes. A show method parks the caller's callback in a member, and the
 * ad's events later lead to its delivery: from OnApplicationPause on Android, from the close event
 * elsewhere. The callback members and the reward flag are emptied as they are read, so one showing
 * gives at most one answer. The close handlers and the resume path share canShowOpenAd, which
 * keeps app-open ads away right after another ad on Android.
 */
#include "shop/up_ltv_controller.h"

#include <utility>

#include "core/keys.h"
#include "core/settings.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/prefs/prefs.h"
#include "platform/ad_network.h"

namespace dunelark {

namespace Log = engine::Log;
namespace Prefs = engine::Prefs;
using Format = platform::Ad::Format;
using Event = platform::AdEvent::Kind;

namespace {

platform::AdNetwork& Network() {
    return engine::Application::Platform().ads();
}

bool IsPhone() {
    return engine::Application::System().IsPhone();
}

// An Android ad puts the game in the background, so its outcome is handed over on the way back. An iOS ad does not.
bool IsAndroid() {
    return engine::Application::System().kind == platform::Kind::Android;
}

// Android mutes the game itself; elsewhere the ad is turned down to half. RestoreVolumeAfter
// undoes only the muting, as it sets the listener volume.
void MakeRoomForAdSound() {
    if (IsAndroid()) {
        engine::AudioMixer::SetListenerVolume(0);
    } else {
        Network().SetVolume(0.5f);
    }
}

}  // namespace

void UpLtvController::Awake() {
    InitAd();
    object().KeepAcrossScenes();
}

void UpLtvController::InitAd() {
    Log::Debug("InitAd InitAd");
    InitNetwork();
    rewardedDidGiven = false;
}

void UpLtvController::InitNetwork() {
    Network().Initialize();
    interstitialID = Settings::Current.interstitialAdUnit;
    videoID = Settings::Current.rewardedAdUnit;
    openID = Settings::Current.appOpenAdUnit;
    if (!Prefs::HasKey(keys::kNoAds)) {
        LoadInterstitial();
        LoadOpenAd();
    }
    LoadVideo();
}

void UpLtvController::OnApplicationPause(bool paused) {
    if (paused) return;
    if (IsAndroid()) {
        // Without the check, a return with no video pending would still clear rewardedDidGiven.
        if (m_OnVideoFinish) DeliverVideoResult();
        DeliverInterstitialClose();
    }
    Log::Debug("从后台回来=paused");
    if (Prefs::GetInt(keys::kNoAds) != 1 && IsPhone() && (canShowOpenAd || !IsAndroid())) ShowOpenAd();
}

void UpLtvController::RestoreVolumeAfter(float seconds) {
    Invoke("RestoreVolume", seconds, [] {
        Log::Debug("恢复音量");
        engine::AudioMixer::SetListenerVolume(1);
    });
}

// Interstitials

void UpLtvController::showInterstitial(std::function<void()> onClosed, std::string_view /*place*/) {
    Log::Debug("showInterstitial");
    const bool wanted = IsPhone() && !Prefs::HasKey(keys::kNoAds);
    if (wanted && interstitial && interstitial->IsLoaded()) {
        m_OnInterstitialFinish = std::move(onClosed);
        MakeRoomForAdSound();
        interstitial->Show();
        return;
    }
    if (onClosed) onClosed();
    // Starts a load for next time; it does nothing if one is already under way.
    if (wanted) LoadInterstitial();
}

void UpLtvController::LoadInterstitial() {
    // A non-null pointer means loading or loaded, so there is at most one at a time. Failure and
    // closing set it to null, which lets the next call load again.
    if (!IsPhone() || interstitial) return;
    Log::Debug("Load Interstitial Ad");
    interstitial = Network().Load(Format::Interstitial, interstitialID, [this](const platform::AdEvent& event) {
        if (event.kind == Event::Loaded) Log::Debug("The interstitial is ready");
        // An ad that could not be presented counts as closed, or the waiting caller would never go
        // on.
        if (event.kind == Event::Closed || event.kind == Event::FailedToPresent) OnInterstitialClosed();
        if (event.kind == Event::FailedToLoad) {
            Log::Debug("The interstitial did not load: {}", event.text);
            interstitial = nullptr;
        }
    });
}

void UpLtvController::OnInterstitialClosed() {
    HoldOpenAds();
    // Must come before LoadInterstitial, which returns at once while the pointer is set.
    interstitial = nullptr;
    RestoreVolumeAfter(0.5f);
    RestoreVolumeAfter(1);
    if (!IsAndroid()) DeliverInterstitialClose();
    LoadInterstitial();
}

void UpLtvController::DeliverInterstitialClose() {
    // The member is emptied before the call, so the callback runs once and may itself ask for
    // another ad without its new callback being wiped.
    if (const auto onClosed = std::exchange(m_OnInterstitialFinish, {})) engine::Faults::Guard(onClosed);
}

// Rewarded videos

void UpLtvController::showRewardVideo(engine::Owner owner, std::function<void(bool)> onResult,
                                      std::string_view /*place*/) {
    // The owner is tested when the result arrives, not now, because it may go away during the
    // video.
    auto answer = [owner = std::move(owner), onResult = std::move(onResult)](bool rewarded) {
        if (owner && onResult) onResult(rewarded);
    };
    if (!IsPhone()) return answer(true);
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return LoadVideo();

    // A reward that came too late for the last video must not pay for this one.
    rewardedDidGiven = false;
    m_OnVideoFinish = std::move(answer);
    MakeRoomForAdSound();
    rewardBasedVideo->Show();
}

void UpLtvController::LoadVideo() {
    if (!IsPhone() || rewardBasedVideo) return;
    Log::Debug("Loading a video");
    rewardBasedVideo = Network().Load(Format::Rewarded, videoID, [this](const platform::AdEvent& event) {
        if (event.kind == Event::Loaded) Log::Debug("The video is ready");
        if (event.kind == Event::Closed || event.kind == Event::FailedToPresent) OnVideoClosed();
        if (event.kind == Event::RewardEarned) {
            Log::Debug("The video's reward is earned");
            // Only noted here; the caller hears of it when the result is delivered after closing.
            rewardedDidGiven = true;
        }
        if (event.kind == Event::FailedToLoad) {
            Log::Debug("The video did not load: {}", event.text);
            rewardBasedVideo = nullptr;
        }
    });
}

void UpLtvController::OnVideoClosed() {
    HoldOpenAds();
    rewardBasedVideo = nullptr;
    RestoreVolumeAfter(0.5f);
    if (!IsAndroid()) DeliverVideoResult();
    LoadVideo();
}

void UpLtvController::DeliverVideoResult() {
    // RewardEarned followed by Closed gives onResult(true); Closed alone gives onResult(false).
    const bool rewarded = std::exchange(rewardedDidGiven, false);
    if (const auto onResult = std::exchange(m_OnVideoFinish, {})) engine::Faults::Guard([&] { onResult(rewarded); });
}

// App-open ads

void UpLtvController::LoadOpenAd() {
    // Kept apart from openAd, so ShowOpenAd cannot pick an ad that is still loading.
    nextOpenAd =
        Network().Load(Format::AppOpen, openID, [this](const platform::AdEvent& event) { OnOpenAdEvent(event); });
}

void UpLtvController::ShowOpenAd() {
    if (openAd && !isShowingOpenAd) openAd->Show();
}

void UpLtvController::OnOpenAdEvent(const platform::AdEvent& event) {
    switch (event.kind) {
        case Event::Loaded: openAd = std::move(nextOpenAd); return;
        case Event::FailedToLoad: return Log::Debug("Failed to load the ad. (reason: {0})", event.text);
        case Event::Presented: isShowingOpenAd = true; return Log::Debug("Displayed app open ad");
        case Event::Impression: return Log::Debug("Recorded ad impression");
        case Event::Paid: return Log::Debug("Received paid event. (currency: {0}, value: {1}", event.text, event.value);
        case Event::RewardEarned: return;
        case Event::Closed:
            Log::Debug("Closed app open ad");
            isShowingOpenAd = false;
            break;
        case Event::FailedToPresent: Log::Debug("Failed to present the ad (reason: {0})", event.text); break;
    }
    // Only Closed and FailedToPresent get here; the other events return before the ad is dropped.
    openAd = nullptr;
    LoadOpenAd();
}

// Coming back from one ad must not bring up another.
void UpLtvController::HoldOpenAds() {
    if (!IsAndroid()) return;
    // If an ad closes at 10 s, a return at 11 s brings no open ad; from 12 s they are allowed
    // again.
    canShowOpenAd = false;
    Invoke("AllowOpenAds", 2, [this] { canShowOpenAd = true; });
}

}  // namespace dunelark
