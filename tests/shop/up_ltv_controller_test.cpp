/*
 * Drives the ad controller against a scripted network, where the test itself sends each event that
 * a real network would. StartOn comes before any event or request, because it sets the platform
 * before it first calls Instance. Answers to videos collect in `results` and those to
 * interstitials in `closes`, so a test sees how often an answer came as well as which.
 */
#include "shop/up_ltv_controller.h"

#include "engine/audio/audio.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

using platform::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using enum platform::Ad::Format;
using enum platform::AdEvent::Kind;

class Ads : public EngineTest {
protected:
    void StartOn(Kind kind) {
        device.facts.kind = kind;
        UpLtvController::Instance();
    }
    void AskForVideo() {
        UpLtvController::Instance()->showRewardVideo(
            canvas(), [this](bool rewarded) { results.push_back(rewarded); }, "");
    }
    void AskForInterstitial() {
        UpLtvController::Instance()->showInterstitial([this] { ++closes; }, "");
    }
    void LeaveAndReturn() {
        Suspend();
        Resume();
    }

    platform::ScriptedAdNetwork& network = device.ads();
    std::vector<bool> results;
    int closes = 0;
};

TEST_F(Ads, TheDesktopAnswersAtOnceAndShowsNothing) {
    StartOn(Kind::Desktop);
    network.Send(AppOpen, Loaded);
    AskForVideo();
    AskForInterstitial();
    LeaveAndReturn();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(network.shown, IsEmpty());
}

TEST_F(Ads, AndroidAnswersOnTheWayBackAndALateRewardPaysForNothing) {
    StartOn(Kind::Android);
    network.Send(Rewarded, Loaded);
    AskForVideo();
    EXPECT_EQ(engine::AudioMixer::ListenerVolume(), 0);
    network.Send(Rewarded, RewardEarned);
    network.Send(Rewarded, Closed);
    // On Android neither the reward nor the close is answered by itself; the answer waits for the
    // app to resume.
    EXPECT_THAT(results, IsEmpty());
    LeaveAndReturn();
    Wait(0.6);
    EXPECT_EQ(engine::AudioMixer::ListenerVolume(), 1);

    for (int video = 0; video < 2; ++video) {
        network.Send(Rewarded, Loaded);
        AskForVideo();
        LeaveAndReturn();
        // This reward arrives after the return has already answered false. It must not change that
        // answer, and the first round's must not leak into the second video, hence two rounds.
        network.Send(Rewarded, RewardEarned);
        network.Send(Rewarded, Closed);
    }
    EXPECT_THAT(results, ElementsAre(true, false, false));
}

TEST_F(Ads, IosAnswersAtTheCloseUnlessTheAskerIsGone) {
    StartOn(Kind::Ios);
    network.Send(Interstitial, Loaded);
    AskForInterstitial();
    // While the ad is up nothing has been answered yet, and the network's volume is at half.
    EXPECT_EQ(std::pair(closes, network.volume), std::pair(0, 0.5f));
    network.Send(Interstitial, Closed);
    EXPECT_EQ(closes, 1);

    for (const bool askerLeaves : {false, true}) {
        network.Send(Rewarded, Loaded);
        AskForVideo();
        network.Send(Rewarded, RewardEarned);
        // Loading another scene takes away the canvas that the request was made with, so the close
        // that follows must give no answer: two videos are earned but one result is recorded.
        if (askerLeaves) engine::Scenes::Load(kEmptyScene);
        Frame();
        network.Send(Rewarded, Closed);
    }
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Ads, AFailedLoadIsRetriedOnlyWhenAnAdIsAskedFor) {
    StartOn(Kind::Android);
    network.Send(Interstitial, FailedToLoad);
    network.Send(Rewarded, FailedToLoad);
    network.requests.clear();
    Wait(5);
    EXPECT_THAT(network.requests, IsEmpty());

    for (int twice = 0; twice < 2; ++twice) {
        AskForInterstitial();
        AskForVideo();
    }
    // Four requests for ads make two loads, one for each format, since a load under way isn't
    // started again. Without an ad an interstitial still answers each time, while a video gives no
    // answer.
    EXPECT_EQ(network.requests.size(), 2U);
    EXPECT_EQ(closes, 2);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(Ads, AndroidShowsAnAppOpenAdOnlyWellAfterAnotherAd) {
    StartOn(Kind::Android);
    network.Send(AppOpen, Loaded);
    network.Send(Interstitial, Loaded);
    LeaveAndReturn();
    AskForInterstitial();
    network.Send(Interstitial, Closed);
    // A return 1.8 seconds after the interstitial closed is too early for an app-open ad; one at
    // 2.2 seconds (1.8 + 0.4) shows it.
    Wait(1.8);
    LeaveAndReturn();
    EXPECT_THAT(network.shown, ElementsAre(Interstitial));

    Wait(0.4);
    LeaveAndReturn();
    network.Send(AppOpen, Presented);
    // Coming back while the app-open ad is still up must not show another.
    LeaveAndReturn();
    EXPECT_THAT(network.shown, ElementsAre(Interstitial, AppOpen));

    network.Send(AppOpen, Closed);
    network.Send(AppOpen, Loaded);
    // An app-open ad's own close starts no such wait: the next one shows on a return straight
    // after it.
    LeaveAndReturn();
    EXPECT_THAT(network.shown, ElementsAre(Interstitial, AppOpen, AppOpen));
}

TEST_F(Ads, NoAdsLeavesOnlyTheVideos) {
    // The stored value is 0 and ads are still off, so it is the presence of the key that counts.
    engine::Prefs::SetInt("NoAds", 0);
    StartOn(Kind::Ios);
    AskForInterstitial();
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(network.requests.size(), 1U);
    EXPECT_EQ(network.requests[0].format, Rewarded);
}

}  // namespace
}  // namespace dunelark
