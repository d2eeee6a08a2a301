/*
 * Runs the level's ads on both Android and iOS against a simulated device, where the test itself
 * sends the loaded, rewarded and closed events. Rewarded videos must pay only when the reward
 * event arrives, and interstitials must appear at set moments without costing hearts. The device
 * records the ads shown and the analytics events, and the tests compare both with what the player
 * did.
 */
#include "level_fixture.h"

namespace dunelark {
namespace {

using Format = platform::Ad::Format;
using Event = platform::AdEvent::Kind;
using testing::Contains;
using testing::Not;

class PhoneLevel : public LevelPlay, public testing::WithParamInterface<platform::Kind> {
protected:
    // The constructor runs before the fixture's SetUp, so the platform is already chosen when the
    // game starts.
    PhoneLevel() { device.facts.kind = GetParam(); }

    void Load(Format format) { ASSERT_TRUE(device.ads().Send(format, Event::Loaded)); }
    // Sits through the ad that the game has asked for. On Android it covers the game.
    void SitThrough(Format format, bool rewarded = false) {
        // Takes the list and leaves it empty, so a later check sees only newer ads. Exactly one ad
        // of this format must have been shown.
        ASSERT_THAT(std::exchange(device.ads().shown, {}), testing::ElementsAre(format));
        if (GetParam() == platform::Kind::Android) Suspend();
        Wait(3);
        // The reward is sent before the close, so it is known by the time the game takes over
        // again.
        if (rewarded) device.ads().Send(format, Event::RewardEarned);
        device.ads().Send(format, Event::Closed);
        if (GetParam() == platform::Kind::Android) Resume();
        Wait(1);
    }
    // No video is ready, then one is skipped, then one is watched: only the last may pay.
    void TryVideos(const char* button, const std::function<bool()>& isPaid) {
        WaitAndTap(button);
        Wait(1);
        for (const bool rewarded : {false, true}) {
            // Reached twice: after the tap with no video ready, and after the skipped video.
            // Neither may have paid.
            EXPECT_FALSE(isPaid()) << button;
            Load(Format::Rewarded);
            Tap(button);
            SitThrough(Format::Rewarded, rewarded);
        }
        WaitUntil(isPaid, 3);
    }
};

TEST_P(PhoneLevel, OnlyAVideoWatchedToItsEndPays) {
    // With nothing in stock, the offers below have to be paid for by watching.
    GameTestData::boostShoeTestSpeed = 0;
    GameTestData::boost2ndChance = 0;
    GameTestData::boostNeedMoreTestCus = 0;
    StartLevel(kNoWasteLevel);

    Tap("booster/speed");
    TryVideos("booster-offer/watch", [] { return Setting::isSpeedBoost; });
    ThrowSomethingAway();
    TryVideos("offer/watch", [] { return Setting::isUsedChanceBoost; });
    LevelController::Current()->EndGame();
    TryVideos("offer/watch", [] { return Setting::Count_NMC == 1; });
    EXPECT_FALSE(State().paused);
    EXPECT_TRUE(IsSounding("music/kitchen"));

    const int coins = Wallet::GetCoin();
    Setting::Current_Likes = Setting::Current_Dishes = Setting::STAR1;
    WinWith(40);
    // The win itself adds 40 and the video another 40, so the check is still false at + 40 and
    // turns true at + 80.
    TryVideos("win/watch", [&] { return Wallet::GetCoin() == coins + 80; });
    Load(Format::Interstitial);
    Tap("win/continue");
    // An interstitial was loaded, so its absence shows that none follows a video just watched.
    EXPECT_THAT(device.ads().shown, testing::IsEmpty());
    EXPECT_EQ(Wallet::GetHeart(), 5);
}

TEST_P(PhoneLevel, InterstitialsFollowAPauseAndALossAndCostNoHeart) {
    StartLevel(kCustomerLevel);
    Load(Format::Interstitial);
    Tap("hud/pause");
    Wait(0.55);
    SitThrough(Format::Interstitial);
    Tap("pause/continue");
    EXPECT_TRUE(IsSounding("music/kitchen"));

    // The replay leads into the second round's WaitForPlay, while going back ends on the map.
    for (const char* button : {"lose/replay", "lose/back"}) {
        WaitForPlay();
        Lose();
        Load(Format::Interstitial);
        Tap(button);
        SitThrough(Format::Interstitial);
    }
    WaitUntil([&] { return IsSounding("music/map"); });
    // Two losses take 5 hearts down to 3, so leaving the game for an ad cost none.
    EXPECT_EQ(Wallet::GetHeart(), 3);
    EXPECT_THAT(device.analytics().events, testing::IsSupersetOf({"Ads_PauseGame", "过关失败_16", "Ads_GameLost"}));
}

TEST_P(PhoneLevel, WinsBringAnInterstitialFirstAndThenAtTheCadence) {
    Setting::Ads_Num = 4;
    for (const bool due : {true, false, true, false}) {
        StartLevel(kCustomerLevel);
        WinWith(40);
        // Loaded on each win, so when none appears it is because it was not due. With Ads_Num at
        // 4, the first and third of these wins bring one.
        Load(Format::Interstitial);
        WaitAndTap("win/continue");
        if (due) SitThrough(Format::Interstitial);
        EXPECT_THAT(device.ads().shown, testing::IsEmpty());
    }
    EXPECT_THAT(device.analytics().events, Contains("Ads_GameWin").Times(2));
}

TEST_P(PhoneLevel, APlayerWithoutAdsIsAskedForNone) {
    Prefs::SetInt(keys::kNoAds, 1);
    StartLevel(kCustomerLevel);
    Tap("hud/pause");
    WaitAndTap("pause/continue");
    Lose();
    Tap("lose/back");
    StartLevel(kCustomerLevel);
    WinWith(40);
    WaitAndTap("win/continue");
    // Pause, loss and win have each been passed by now, so none of them may have logged an event
    // with this prefix.
    EXPECT_THAT(device.analytics().events, Not(Contains(testing::StartsWith("Ads_"))));
}

INSTANTIATE_TEST_SUITE_P(Level, PhoneLevel, testing::Values(platform::Kind::Android, platform::Kind::Ios));

}  // namespace
}  // namespace dunelark
