/*
 * Checks how hearts come back: one for each half hour, up to five, counted from a stored stamp so
 * that time away from the game counts as well. The tests store hearts and a stamp, move the clock
 * by skipping, suspending or relaunching, and then read both the stored values and the countdown
 * on the map. Infinite hearts, hearts for gems and hearts for a video are checked against the same
 * clock.
 */
#include "map/top_bar_map.h"
#include "map_fixture.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using testing::StartsWith;

constexpr double kMinute = 60;

class HeartsTest : public MapTest {
protected:
    void OpenMapWith(int hearts, int gems = 0) {
        Reach(6);
        // Stored before the launch, so the map finds these values as those of a saved game.
        Prefs::SetInt(keys::kHearts, hearts);
        Prefs::SetInt(keys::kGems, gems);
        OpenMap();
    }
    void StayAway(double seconds) {
        Suspend();
        Skip(seconds);
        Resume();
        // The catching up after a return shows only once a frame has run.
        Frame();
    }
    std::string Clock() { return TextOf("map/hearts/time"); }
};

TEST_F(HeartsTest, TheRefillGoesOnWhileTheGameIsClosed) {
    Reach(6);
    EarlierLaunch([&] {
        Player::SetHeart(1);
        LeaveTitle();
    });
    Skip(45 * kMinute);
    EarlierLaunch([&] {
        LeaveTitle();
        // Of the 45 minutes, 30 gave the second heart and 15 are left over, so just under 15
        // remain on the countdown.
        EXPECT_EQ(TextOf("map/hearts/heart/count"), "2");
        EXPECT_THAT(Clock(), StartsWith("14:5"));
    });
    // The quarter of an hour that was left over counts towards the next heart.
    Skip(46 * kMinute);
    OpenMap();
    // The 15 minutes carried over and these 46 make 61: two more hearts, and a minute already gone
    // from the next half hour.
    EXPECT_EQ(Player::GetHeart(), 4);
    EXPECT_THAT(Clock(), StartsWith("28:"));
}

TEST_F(HeartsTest, AReturnToTheGameCatchesUp) {
    OpenMapWith(5);
    // A half hour is 1800 seconds. At 1790 no heart is due and ten seconds remain; at 1810 one
    // heart has come and the next has been running for ten seconds. A stamp in the future fills
    // the bar instead of locking it.
    const struct {
        int hearts;
        double secondsAgo;
        int expected;
        const char* clock;
    } cases[] = {
        {3, 1790, 3, "00:0"},        {3, 1810, 4, "29:4"}, {4, 1800, 5, "5/5"},
        {3, 61 * kMinute, 5, "5/5"}, {0, 1e9, 5, "5/5"},  // decades
        {1, -kMinute, 5, "5/5"},                          // the clock was set back
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.secondsAgo);
        Player::SetHeart(each.hearts);
        SetAgo(keys::kTimeHeartBar, each.secondsAgo);
        // No time passes here. The suspension serves only to make the game catch up with the
        // stamp.
        StayAway(0);
        Wait(1.1);
        EXPECT_EQ(Player::GetHeart(), each.expected);
        EXPECT_THAT(Clock(), StartsWith(each.clock));
        // A full bar has nothing to count from, so its stamp must be gone.
        EXPECT_EQ(Prefs::HasKey(keys::kTimeHeartBar), each.expected < 5);
        EXPECT_EQ(Shows("map/hearts/add"), each.expected < 5);
    }
}

TEST_F(HeartsTest, ARefillMovesItsStampOnByExactlyHalfAnHour) {
    OpenMapWith(5);
    for (const char* fraction : {".0", ".5", ".666", ".999", ".9995"}) {
        SCOPED_TRACE(fraction);
        // Cut to whole seconds, so that the fraction added as text is the only one in the stamp.
        const engine::DateTime began(std::floor((engine::DateTime::Now() - 45 * kMinute).LocalSeconds()));
        Player::SetHeart(3);
        Prefs::SetString(keys::kTimeHeartBar, began.ToString() + fraction);
        StayAway(0);
        EXPECT_EQ(Player::GetHeart(), 4);
        // The expected stamp goes through the same text and parser, so the difference can be
        // required to be exactly zero. Any rounding in the refill would show here and build up
        // over many refills.
        const auto meant = engine::DateTime::Parse((began + 1800).ToString() + fraction);
        EXPECT_EQ(Prefs::GetDate(keys::kTimeHeartBar).value() - meant.value(), 0.0) << "seconds off";
    }
}

TEST_F(HeartsTest, HeartsArriveWhileThePlayerWatches) {
    OpenMapWith(3);
    // Leaves 30 seconds to go: after 25 the heart is not yet due, and five more bring it.
    StayAway(29.5 * kMinute);
    Wait(25);
    EXPECT_EQ(Player::GetHeart(), 3);
    Wait(5);
    EXPECT_EQ(Player::GetHeart(), 4);

    StayAway(29.5 * kMinute);
    Wait(31);
    EXPECT_EQ(Player::GetHeart(), 5);
    EXPECT_EQ(Clock(), "Full");
    EXPECT_FALSE(Prefs::HasKey(keys::kTimeHeartBar));
}

TEST_F(HeartsTest, InfiniteHeartsCountFromTheirFirstInstantAndEndCleanly) {
    OpenMapWith(0);
    SetClock("2026-03-10 12:05:00");
    SetAgo(keys::kImmortalHeart, 0);
    TopBarMap::Instance->TimeImmortalHeart();
    EXPECT_EQ(Clock(), "29:59");
    EXPECT_FALSE(Shows("map/hearts/heart/count"));
    OpenLevel(6);

    // They ran out meanwhile, and their countdown must not write over the refill's.
    StayAway(40 * kMinute);
    EXPECT_EQ(TextOf("map/hearts/heart/count"), "1");
    // Ten readings over three seconds, because a leftover countdown writing to the same label
    // might show in only some of them.
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(Clock(), testing::AnyOf(StartsWith("14:"), StartsWith("15:")));
        Wait(0.3);
    }
}

TEST_F(HeartsTest, ALevelWithoutAHeartOffersOneForGems) {
    OpenMapWith(0, 5);
    WaitAndTap("map/level/6");
    WaitAndTap("heart/buy");
    EXPECT_FALSE(Shows("prelevel"));
    Wait(1);
    EXPECT_EQ(Player::GetHeart(), 1);
    EXPECT_EQ(TextOf("map/gems"), "0");
    OpenLevel(6);
    // Opening the level's popup does not cost the heart yet.
    EXPECT_EQ(Player::GetHeart(), 1);
}

TEST_F(HeartsTest, AHeartThatCameBackByItselfIsNotChargedFor) {
    OpenMapWith(4, 20);
    WaitAndTap("map/hearts/add");
    WaitFor("heart/buy");
    // The fifth heart arrives while the popup is open, so the tap must close it without taking
    // gems.
    StayAway(31 * kMinute);
    Tap("heart/buy");
    Wait(1);
    EXPECT_EQ(Player::GetGem(), 20);
    EXPECT_FALSE(Shows("heart/buy"));
}

TEST_F(HeartsTest, AVideoGivesOneHeartEveryHalfHour) {
    Reach(6);
    EarlierLaunch([&] {
        Player::SetHeart(1);
        LeaveTitle();
        WaitAndTap("map/hearts/add");
        WaitAndTap("heart/watch");
        WaitUntil([] { return Player::GetHeart() == 2; });
    });
    // The lock has to outlast the relaunch: ten of its 30 minutes are gone, so just under 20 are
    // left.
    Skip(10 * kMinute);
    OpenMap();
    WaitAndTap("map/hearts/add");
    WaitFor("heart/buy");
    EXPECT_FALSE(CanTap("heart/watch"));
    EXPECT_THAT(TextOf("heart/watch"), StartsWith("19:5"));

    Skip(20 * kMinute);
    Wait(1.1);
    EXPECT_TRUE(CanTap("heart/watch"));
    EXPECT_FALSE(Prefs::HasKey(keys::kTimeHeartVideo));
}

}  // namespace
}  // namespace dunelark
