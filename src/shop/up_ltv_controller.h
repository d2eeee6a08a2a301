#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace platform {
class Ad;
struct AdEvent;
}  // namespace platform

namespace dunelark {

// The one place where the game talks to the ad network. `place` only labels the moment for the reader.
class UpLtvController : public Singleton<UpLtvController> {
public:
    void InitAd();
    // Starts the network and whichever loads are not under way.
    void InitNetwork();

    // When there is no ad to show, `onClosed` is called at once.
    void showInterstitial(std::function<void()> onClosed, std::string_view place);
    // The desktop rewards at once. A phone with no video ready never answers. Nor is an `owner` that is gone answered.
    void showRewardVideo(engine::Owner owner, std::function<void(bool rewarded)> onResult, std::string_view place);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void LoadInterstitial();
    void OnInterstitialClosed();
    void DeliverInterstitialClose();

    void LoadVideo();
    void OnVideoClosed();
    void DeliverVideoResult();

    void LoadOpenAd();
    void ShowOpenAd();
    void OnOpenAdEvent(const platform::AdEvent& event);
    void HoldOpenAds();

    void RestoreVolumeAfter(float seconds);

    std::string interstitialID, videoID, openID;
    std::shared_ptr<platform::Ad> interstitial, rewardBasedVideo;
    std::shared_ptr<platform::Ad> openAd, nextOpenAd;  // ready, and loading
    std::function<void()> m_OnInterstitialFinish;
    std::function<void(bool)> m_OnVideoFinish;
    bool rewardedDidGiven = false, isShowingOpenAd = false, canShowOpenAd = false;
};

}  // namespace dunelark
