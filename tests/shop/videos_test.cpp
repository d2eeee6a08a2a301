/*
 * Follows rewarded videos from the button that asks for them to what ends up in the wallet. One
 * group of tests runs each place that offers a video through the ways it can end, another moves
 * the clock and restarts the game to check the daily limits, and the rest cover claims that are
 * late, doubled or cut short. Buttons are often tapped twice on purpose, since a reward must be
 * paid once.
 */
#include <set>

#include "map/top_bar_map.h"
#include "shop/customer_ads.h"
#include "shop_fixture.h"

namespace dunelark {
namespace {

using platform::Kind;
using enum platform::Ad::Format;
using enum platform::AdEvent::Kind;

// Skipped means that the ad is shown and closed without a reward; NotLoaded means that the network
// never reports a video as ready, so no ad is shown.
enum class Video { Watched, Skipped, NotLoaded };

// Every way in which asking for a video can end.
class Videos : public Shop, public testing::WithParamInterface<std::tuple<Kind, Video>> {
protected:
    void SetUp() override { device.facts.kind = kind; }

    // Asks with a double tap and then plays the network's part. The count of one shown ad proves
    // that the second tap started nothing. The desktop answers at once and a missing video sends
    // no events, so both leave early.
    void AskForVideo(std::string_view button) {
        if (video != Video::NotLoaded) device.ads().Send(Rewarded, Loaded);
        DoubleTap(button);
        if (kind == Kind::Desktop || video == Video::NotLoaded) return;
        EXPECT_EQ(std::ranges::count(device.ads().shown, Rewarded), 1);
        // On Android the app is away while the ad is up and the controller answers when it
        // resumes, so the events have to fall between Suspend and Resume.
        if (kind == Kind::Android) Suspend();
        if (pays) device.ads().Send(Rewarded, RewardEarned);
        device.ads().Send(Rewarded, Closed);
        if (kind == Kind::Android) Resume();
    }

    const Kind kind = std::get<0>(GetParam());
    const Video video = std::get<1>(GetParam());
    // Must stay below `video`: members are initialised in the order of their declaration, and this
    // one reads it.
    const bool pays = video == Video::Watched;
};

TEST_P(Videos, PayOnceInTheShop) {
    GoToMap();
    WaitAndTap("map/shop");
    WaitAndTap("shop/free");
    AskForVideo("free-video/coins");
    if (pays) DoubleTap("shop/reward/ok");
    Wait(4);
    EXPECT_EQ(InWallet(), Wallet(pays ? 300 : 0, 0));
    EXPECT_EQ(TextOf("shop/coins"), pays ? "300" : "0");
    EXPECT_EQ(Prefs::GetInt(keys::kCountWatchAdsShop), pays ? 1 : 0);
    // The popup may or may not still be open here, depending on how the video ended, so it is
    // closed only if its button can be tapped.
    if (CanTap("free-video/close")) Tap("free-video/close");
    WaitAndTap("shop/close");
}

TEST_P(Videos, DoubleTheMapsGiftWhichIsPaidOnce) {
    GoToMap();
    DoubleTap("map/video");
    WaitFor("video/watch");
    const int gift = std::stoi(TextOf("video/gift"));
    EXPECT_THAT(gift, testing::AnyOf(3, 4));
    AskForVideo("video/watch");
    Wait(1);
    // An interstitial is made ready and the record cleared, so that the count at the end covers
    // only what the claim sets off: one ad after a plain claim, none after a watched video.
    device.ads().Send(Interstitial, Loaded);
    device.ads().shown.clear();
    DoubleTap("video/claim");
    Wait(12);
    // A gift of 4 pays 8 with the video and 4 without it. The doubled gift also counts as two
    // towards the daily limit.
    EXPECT_EQ(Player::GetGem(), pays ? 2 * gift : gift);
    EXPECT_EQ(Prefs::GetInt(keys::kCountWatchAds), pays ? 2 : 1);
    EXPECT_EQ(std::ranges::count(device.ads().shown, Interstitial), pays ? 0 : 1);
}

TEST_P(Videos, OpenTheVisitorsParcelWhichIsPaidOnce) {
    GoToMapWithVisitorDue();
    WaitFor("visitor/watch");
    // Overwrites the prize that was drawn, so the expected amount is a fixed 10 gems.
    CustomerAds::Instance->Type = CustomerAds::kGems;
    AskForVideo("visitor/watch");
    DoubleTap(pays ? "visitor/claim" : "visitor/close");
    Wait(12);
    EXPECT_EQ(InWallet(), Wallet(0, pays ? 10 : 0));
    EXPECT_FALSE(CustomerAds::Instance);
}

// The desktop shows no ad and answers at once with a reward, so skipping or missing a video can't
// arise there. The phones run all six pairs of platform and ending.
INSTANTIATE_TEST_SUITE_P(Desktop, Videos, testing::Values(std::tuple(Kind::Desktop, Video::Watched)));
INSTANTIATE_TEST_SUITE_P(Phones, Videos,
                         testing::Combine(testing::Values(Kind::Android, Kind::Ios),
                                          testing::Values(Video::Watched, Video::Skipped, Video::NotLoaded)));

// Starts each test at a fixed noon with an empty wallet, so that midnight comes only when a test
// moves the clock.
class DailyLimits : public Shop {
protected:
    void SetUp() override {
        SetClock("2026-03-10 12:00:00");
        Reach(22);
        SetWallet({0, 0});
    }

    // Takes the map's gift until its button rests, and returns how many that were.
    int TakeGifts(bool doubled) {
        int gifts = 0;
        // The bound of 12 ends the loop if the button never rests, and lies well above the 5 gifts
        // that the tests expect.
        for (; CanTap("map/video") && gifts < 12; ++gifts) {
            Tap("map/video");
            WaitFor("video/claim");
            EXPECT_TRUE(Shows("video/gift"));
            if (doubled && CanTap("video/watch")) Tap("video/watch");
            WaitAndTap("video/claim");
            Wait(7.5);
        }
        return gifts;
    }
    bool ShopOffersAVideo() {
        WaitAndTap("map/shop");
        WaitAndTap("shop/free");
        Wait(1);
        return CanTap("free-video/gems");
    }
};

TEST_F(DailyLimits, TheGiftRestsAcrossARestartUntilAMinuteBeforeMidnight) {
    EarlierLaunch([&] {
        LeaveTitle();
        EXPECT_EQ(TakeGifts(false), 5);
    });
    OpenMap();
    EXPECT_FALSE(Shows("map/video"));
    // Ten seconds before 23:59:00, when the gift comes back. The timer still runs after the two
    // seconds of waiting, and the skip of 30 takes the clock past that minute.
    SetClock("2026-03-10 23:58:50");
    TopBarMap::Instance->ShowPopupFree();
    Wait(2);
    EXPECT_THAT(TextOf("map/video-resting"), testing::StartsWith("00:0"));
    EXPECT_FALSE(CanTap("watch/video"));
    Skip(30);
    WaitFor("watch/video", 2);
    Tap("watch/close");
    // Another minute passes midnight, so the gifts are counted on a new day.
    Skip(60);
    Wait(2);
    // A doubled gift counts as two, so the count runs 2, 4, 6, 8, 10: it never equals five, where
    // plain gifts stop, and the fifth gift brings it to ten.
    EXPECT_EQ(TakeGifts(true), 5) << "doubled gifts step over the fifth opening, and end at the tenth";
}

TEST_F(DailyLimits, TheShopsTenVideosAreCountedAcrossARestart) {
    EarlierLaunch([&] {
        LeaveTitle();
        // Nine are taken as watched, so the one video below is the tenth and the next visit to the
        // free offer is refused.
        Game::WatchAdsShop = 9;
        ASSERT_TRUE(ShopOffersAVideo());
        for (const char* name : {"free-video/gems", "shop/reward/ok", "shop/free", "free-video/ok"}) WaitAndTap(name);
        EXPECT_TRUE(Prefs::HasKey(keys::kWatchAdsShop));
    });
    EarlierLaunch([&] {
        LeaveTitle();
        // Goes one past the saved count, so the refusal is tested beyond the limit as well as at
        // it.
        ++Game::WatchAdsShop;
        EXPECT_FALSE(ShopOffersAVideo());
        EXPECT_TRUE(ShowsText("Come back tomorrow to collect more rewards."));
    });
    SetClock("2026-03-11 00:00:05");
    OpenMap();
    EXPECT_TRUE(ShopOffersAVideo());
    // These are the gems of the single video that was really watched; raising the count by hand
    // paid nothing.
    EXPECT_EQ(Player::GetGem(), 10);
}

TEST_F(Shop, ADoubledGiftClaimsItselfButNeverTheNextOne) {
    GoToMap();
    for (const char* name : {"map/video", "video/watch", "video/claim"}) WaitAndTap(name);
    WaitUntil([&] { return !Shows("video/claim"); });
    WaitAndTap("map/video");
    const int gems = Player::GetGem();
    // Holds the second gift open without a tap. A claim still pending from the first gift would
    // fire in this time and close it or pay it undoubled.
    Wait(6);
    const int gift = std::stoi(TextOf("video/gift"));
    Tap("video/watch");
    // Nobody taps the claim here: after the video the doubled gift has to claim itself.
    Wait(12);
    EXPECT_EQ(Player::GetGem(), gems + 2 * gift);

    WaitAndTap("map/video");
    WaitAndTap("video/claim");
    Tap("video/watch");
    Wait(2);
    EXPECT_FALSE(Shows("video/claim"));
}

TEST_F(Shop, WhatIsClaimedIsKeptWhenTheGameEndsThatMoment) {
    Reach(22);
    SetWallet({0, 0});
    // The launch is killed right after the claim, so the gems read below are there only if the
    // claim itself saved them.
    EarlierLaunchKilled([&] {
        LeaveTitle();
        for (const char* name : {"map/video", "video/claim"}) WaitAndTap(name);
    });
    const int gift = Player::GetGem();
    EXPECT_THAT(gift, testing::AnyOf(3, 4));
    EarlierLaunchKilled([&] {
        LeaveTitle();
        UIMapHandle::Instance->onShowCustomerAds(0);
        WaitFor("visitor/watch");
        CustomerAds::Instance->Type = CustomerAds::kGems;
        for (const char* name : {"visitor/watch", "visitor/claim"}) WaitAndTap(name);
    });
    EXPECT_EQ(Player::GetGem(), gift + 10);
}

TEST_F(Shop, AVideoThatOutlastsItsScreenStillPaysButNoGiftIsPaidTwice) {
    device.facts.kind = Kind::Ios;
    GoToMap();
    // Makes the taps while the ad is still up, the last of them leaving the screen that asked, and
    // only then sends the reward and the close.
    const auto watchPast = [&](std::initializer_list<const char*> taps) {
        device.ads().Send(Rewarded, Loaded);
        for (const char* name : taps) WaitAndTap(name);
        Wait(0.2);
        device.ads().Send(Rewarded, RewardEarned);
        device.ads().Send(Rewarded, Closed);
        Wait(12);
    };
    watchPast({"map/shop", "shop/free", "free-video/coins", "shop/close"});
    EXPECT_EQ(TextOf("map/coins"), "300");
    // Claiming during the ad takes the plain gift, so the reward that comes afterwards must not
    // add to it: 3 or 4 gems, not 6 or 8.
    watchPast({"map/video", "video/watch", "video/claim"});
    EXPECT_THAT(TextOf("map/gems"), testing::AnyOf("3", "4"));
}

TEST_F(Shop, TheVisitorNeverBringsALockedBooster) {
    GoToMap();
    const auto drawnAt = [](int level) {
        Game::Num_Levels = level;
        std::set<int> kinds;
        // With 500 draws, a kind missing from the set is taken as one that can't come at that
        // level.
        for (int draw = 0; draw < 500; ++draw) kinds.insert(CustomerAds::DrawReward());
        return kinds;
    };
    // At level 14 kinds 2 and 3 are still missing; at level 20 all eleven come.
    EXPECT_EQ(drawnAt(14), (std::set{0, 1, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(drawnAt(20).size(), 11u);

    Game::Per_customerAds_coins = Game::Per_customerAds_gem = 0;
    Game::Per_customerAds_boost1 = 99;
    // Coins and gems have no share left, and at level 9 the draw must fall back to coins rather
    // than give a locked booster.
    EXPECT_EQ(drawnAt(9), std::set{CustomerAds::kCoins});
}

class VisitorPrizes : public Shop, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(VisitorPrizes, AreClaimedByThemselvesAfterTenSeconds) {
    const auto [kind, key] = GetParam();
    GoToMapWithVisitorDue();
    WaitFor("visitor/watch");
    CustomerAds::Instance->Type = kind;
    Tap("visitor/watch");
    // One second more than the ten after which the prize claims itself; no claim is tapped.
    Wait(11);
    EXPECT_EQ(Game::CheckImmortalHeart(), kind == CustomerAds::kHeart);
    // The heart prize is checked by its effect above and has no count to read, so the test ends
    // before `key` is used.
    if (kind == CustomerAds::kHeart) return;
    // Coins come to 100, and the booster kinds to 3 plus their number: 10 for kind 7 and 11 for
    // kind 8.
    EXPECT_EQ(Prefs::GetInt(key), kind == CustomerAds::kCoins ? 100 : 3 + kind);
}

INSTANTIATE_TEST_SUITE_P(Shop, VisitorPrizes,
                         testing::Values(std::pair(0, "PlayerCoins"), std::pair(7, "Booster30s"),
                                         std::pair(8, "BoosterCustomer"), std::pair(9, "")));

}  // namespace
}  // namespace dunelark
