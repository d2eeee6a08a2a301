/*
 * Checks the map between levels: what it shows for a given progress, how it scrolls and travels,
 * which popups open by themselves, and what its rewards pay. A test usually stores progress with
 * Reach, opens the map, and then acts through named buttons or directly on the map's singletons.
 * Layout tests repeat this for several window sizes, and reward tests compare the stored wallet,
 * and at times its label, with the expected sums.
 */
#include "core/connect_db.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "map/achievement_control.h"
#include "map/manage_level.h"
#include "map/ui_congratulation_handle.h"
#include "map/ui_map_handle.h"
#include "map_fixture.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;

float ScrollPosition() {
    return ManageLevel::Instance->scrollMap->NormalizedPosition().x;
}

TEST_F(MapTest, ShowsProgressAroundTheCurrentLevel) {
    Reach(45);
    Prefs::SetInt(keys::Stars(44), 2);
    Prefs::SetString(keys::GemsPaid(40), "Ok");
    OpenMap();

    EXPECT_TRUE(CanTap("map/level/44"));
    EXPECT_TRUE(CanTap("map/level/45"));
    EXPECT_TRUE(Shows("map/level/46"));
    EXPECT_FALSE(CanTap("map/level/46"));
    EXPECT_EQ(SpriteOf("map/level/44/0star"), "MapScreen/2star");
    EXPECT_FALSE(Shows("avatar")) << "the unpaid gift stands in its place";
    // Level 40 is the fifth level with a gift, after 15, 20, 25 and 30, hence index 4. Its gift
    // was paid above, while the one at level 45 is still open.
    EXPECT_FALSE(ManageLevel::Instance->LstPlusGems[4]->IsActiveSelf());
    // The first restaurant has 30 levels, so level 45 is the 15th of the second one's 40.
    EXPECT_EQ(UIMapHandle::Instance->txtProgressBurger->GetText(), "30/30");
    EXPECT_EQ(UIMapHandle::Instance->txtProgressBBQ->GetText(), "15/40");
    EXPECT_FALSE(Shows("prelevel"));
}

TEST_F(MapTest, NoButtonOfTheFrameCoversAnotherAtAnyScreenShape) {
    Reach(45);
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}}) {
        device.window().size = screen;
        if (screen.x == 1024) {
            OpenMap();
        } else {
            // Loading the scene again builds the layout for the new window size without another
            // launch.
            engine::Scenes::Load(Player::id_map);
            Wait(2.2);
        }
        std::vector<driver::UiItem> buttons;
        for (const driver::UiItem& item : Ui()) {
            if (item.tappable && item.path.find("/hud/") != std::string::npos) buttons.push_back(item);
        }
        // Without this, a renamed path would leave the list empty and the overlap check would pass
        // with nothing compared.
        EXPECT_GE(buttons.size(), 10u);
        for (std::size_t a = 0; a < buttons.size(); ++a) {
            for (std::size_t b = a + 1; b < buttons.size(); ++b) {
                EXPECT_TRUE(buttons[a].rect.Intersection(buttons[b].rect).IsEmpty())
                    << screen.x << ": " << buttons[a].path << " and " << buttons[b].path;
            }
        }
    }
}

TEST_F(MapTest, WinningTheHighestLevelLeadsOnAndAReplayDoesNot) {
    Reach(2);
    OpenMap();
    // A failed ASSERT inside a lambda leaves only the lambda, so the test itself would go on after
    // it.
    const auto winAndReturn = [&] {
        WaitAndTap("prelevel/play");
        WaitForScene(Player::id_burger);
        ASSERT_EQ(Play(driver::Skill::Expert).outcome, driver::Outcome::Won);
        WaitAndTap("win/continue");
        WaitForScene(Player::id_map);
    };

    OpenLevel(2);
    winAndReturn();
    EXPECT_EQ(TextOf("map/coins"), "50") << "the takings are counted up in view";
    // Level 2 was the highest one open, so winning it brings up level 3 unasked. By then the
    // counter has caught up with the wallet.
    WaitFor("prelevel/play");
    EXPECT_EQ(TextOf("prelevel/title"), "Level 3");
    EXPECT_GT(Player::GetCoin(), 50);
    EXPECT_EQ(TextOf("map/coins"), std::to_string(Player::GetCoin()));

    Tap("prelevel/close");
    OpenLevel(1);
    winAndReturn();
    // Time enough for a popup to open by itself, had the replay of level 1 counted as progress.
    Wait(4);
    EXPECT_FALSE(Shows("prelevel"));
}

TEST_F(MapTest, WithoutAWonLevelNothingOpensByItself) {
    SkipTutorials();
    LoadLevel(1);
    // Removed only after the level has loaded, so the map meets a player who has played but has no
    // progress stored.
    Prefs::DeleteKey(keys::kLevels);
    Prefs::DeleteKey(keys::kTutorialMap);
    engine::Scenes::Load(Player::id_map);
    Wait(4);
    EXPECT_FALSE(Shows("prelevel"));
    EXPECT_TRUE(CanTap("map/level/1"));
}

TEST_F(MapTest, TheCongratulationPaysOnceThoughTheVisitorRebuildsTheMapUnderIt) {
    Reach(31);
    Prefs::SetInt(keys::kNumberWinAds, 4);
    Game::isShowCustomerAds = true;
    OpenMap();
    WaitAndTap("visitor/close");
    Wait(1);
    // The visitor makes the map rebuild itself, which must not leave a second congratulation that
    // could pay again.
    EXPECT_EQ(engine::Scenes::Root().GetAll<UICongratulationHandle>().size(), 1U);

    const int coins = Player::GetCoin(), gems = Player::GetGem();
    // The expected sums come from the database row, gems in column 1 and coins in column 2, so the
    // test follows a change of the data.
    const Row reward = ConnectDB::Select("RewardRest", {{"RestID", 1}}).at(0);
    WaitAndTap("congratulation/ok");
    WaitAndTap("congratulation/claim");
    Wait(4);
    // Rebuilds the map once more after the claim: the congratulation must neither return nor pay a
    // second time.
    ManageLevel::Instance->ReUpdateUI();
    Wait(3);
    EXPECT_FALSE(Shows("congratulation"));
    EXPECT_EQ(Player::GetGem(), gems + reward.Int(1));
    EXPECT_EQ(TextOf("map/coins"), std::to_string(coins + reward.Int(2)));
    OpenLevel(31);

    // The entrance has no clip for calling attention to itself, and is not asked for one.
    Tap("prelevel/close");
    OpenLevel(30);
    Tap("prelevel/close");
    EXPECT_THAT(State().missing, testing::IsEmpty());
}

TEST_F(MapTest, TravelReachesEachPlaceAndALockedRestaurantLeadsBack) {
    Reach(15);
    OpenMap();
    const float home = ScrollPosition();
    Tap("map/to-truck");
    Wait(0.6);
    EXPECT_TRUE(ShowsText("opens at level 16"));
    // At level 15 the truck is one level away, so the tap only explains itself and the map stays
    // where it is.
    EXPECT_EQ(ScrollPosition(), home);

    for (const auto& [place, sight] : {std::pair{"travel/burger", "map/restaurant/1"},
                                       {"travel/beyond", "map/level/150"},
                                       {"travel/steak", "map/restaurant/4"},
                                       {"travel/seafood", "map/restaurant/3"}}) {
        WaitAndTap("map/travel");
        WaitAndTap(place);
        Wait(1.1);
        EXPECT_TRUE(Shows(sight)) << place;
    }
    Tap("map/restaurant/3");
    WaitFor("locked/ok");
    EXPECT_TRUE(ShowsText("Unlocks at level 71"));
    Tap("locked/ok");
    Wait(0.3);
    // Closing the notice scrolls back to the current level, where the map stood at the start, and
    // not to the last place travelled to.
    EXPECT_NEAR(ScrollPosition(), home, 1e-3);
}

TEST_F(MapTest, ADragOverALevelScrollsAndOnlyWhatIsNearIsActive) {
    Reach(8);
    OpenMap();
    const float before = ScrollPosition();
    const Vec2 from = TapPoint("map/level/8").value();
    // The finger goes down on a level's button, so the map has to tell a drag from a tap: it
    // scrolls and opens nothing.
    Drag(from, from - Vec2{400, 0});
    Wait(2);
    EXPECT_GT(ScrollPosition(), before);
    EXPECT_FALSE(Shows("prelevel"));

    int all = 0, active = 0;
    // Counts inactive objects too. Fewer than a fifth may be active, which holds only if those far
    // from the view are switched off.
    ManageLevel::Instance->objMap->ForEach([&](Object& each) {
        ++all;
        active += each.IsActive();
    });
    EXPECT_LT(active, all / 5);
}

// All of one size, as the side buttons and the shortcuts are, and their badges as clear of the top bar as they are.
TEST_F(MapTest, TheSideButtonsStayClearOfTheTopBarAtEveryScreenShape) {
    const std::vector<std::string> bar = {"/map/hearts", "/map/coins",    "/map/gems",
                                          "/map/more",   "/map/settings", "/map/boosters"};
    const std::vector<std::string> side = {"/map/shop",   "/map/outfits", "/map/upgrade",  "/map/wheel",
                                           "/map/awards", "/map/video",   "/map/to-truck", "/map/travel"};
    Reach(6);
    // Enough score to make the badge on the awards button appear, since its place is checked
    // below.
    AchievementControl::AddScoreAchiment(AchievementType::Type9, 50);
    for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}, Vec2{1280, 500}}) {
        device.window().size = screen;
        // Each window size gets a launch of its own, so the layout is built from the start for
        // that shape.
        EarlierLaunch([&] {
            LeaveTitle();
            const auto rectOf = [this](const std::string& end) {
                for (const driver::UiItem& item : Ui()) {
                    if (item.path.ends_with(end)) return item.rect;
                }
                // The empty rectangle returned next overlaps nothing, so without this failure a
                // missing button would pass the overlap checks.
                ADD_FAILURE() << end << " is not drawn";
                return engine::Rect{};
            };
            for (std::size_t one = 0; one < bar.size(); ++one) {
                const engine::Rect place = rectOf(bar[one]);
                // The part inside the screen equals the whole only if nothing sticks out.
                EXPECT_TRUE(place.Intersection({{0, 0}, screen}) == place) << screen.x << bar[one];
                for (std::size_t other = one + 1; other < bar.size(); ++other) {
                    EXPECT_TRUE(place.Intersection(rectOf(bar[other])).IsEmpty()) << screen.x << bar[one] << bar[other];
                }
            }
            for (const std::string& button : side) {
                const Vec2 size = rectOf(button).Size(), first = rectOf(side.front()).Size();
                EXPECT_NEAR(size.x, first.x, 1) << screen.x << button;
                EXPECT_NEAR(size.y, first.y, 1) << screen.x << button;
            }
            std::vector<std::string> clear = side;
            // The badge joins for the position checks only, as it is smaller than the buttons
            // whose sizes are compared above.
            clear.push_back("/map/awards/badge");
            for (const std::string& button : clear) {
                const engine::Rect place = rectOf(button);
                EXPECT_TRUE(place.Intersection({{0, 0}, screen}) == place) << screen.x << button;
                for (const std::string& counter : bar) {
                    EXPECT_TRUE(place.Intersection(rectOf(counter)).IsEmpty()) << screen.x << button << counter;
                }
            }
        });
    }
}

TEST_F(MapTest, TheVideoLockEndsEvenWhenItsLastSecondIsMissed) {
    Reach(6);
    SetClock("2026-03-10 23:50:00");
    Prefs::SetString(keys::kWatchAds, "2026-03-10 10:00:00");
    OpenMap();
    Game::WatchAds = 5;
    // The lock must still hold at 23:50, or its removal below would prove nothing.
    ASSERT_TRUE(Prefs::HasKey(keys::kWatchAds));
    // The clock jumps over the minutes between, so the lock has to end by comparing times and not
    // by meeting one exact second. The next tick then clears the stamp and the count together.
    SetClock("2026-03-10 23:59:20");
    Wait(1.1);
    EXPECT_FALSE(Prefs::HasKey(keys::kWatchAds));
    EXPECT_EQ(Game::WatchAds, 0);
}

TEST_F(MapTest, SubscribingNeedsAnAddressAndConsentAndPaysFiveGems) {
    Reach(150);
    OpenMap();
    WaitAndTap("coming-soon/email");
    Type("lark@dune");
    Tap("coming-soon/accept");
    // The address is still incomplete, so ticking the consent brings a warning and subscribing
    // stays blocked.
    EXPECT_TRUE(Shows("coming-soon/warning"));
    EXPECT_FALSE(CanTap("coming-soon/subscribe"));

    Tap("coming-soon/email");
    Type(".test");
    // The consent was ticked by the first tap despite the warning, so this one unticks it.
    // Subscribing must then do nothing, although the address is now complete.
    Tap("coming-soon/accept");
    Tap("coming-soon/subscribe");
    EXPECT_FALSE(Prefs::HasKey(keys::kSubscriber)) << "the consent was taken back";

    Tap("coming-soon/accept");
    WaitAndTap("coming-soon/subscribe");
    WaitAndTap("coming-soon/claim");
    EXPECT_TRUE(Prefs::HasKey(keys::kSubscriber));
    EXPECT_EQ(Player::GetGem(), 5);
}

TEST_F(MapTest, TheSocialRewardPaysFiveGemsAndASaleRunsSeventyFiveHours) {
    Reach(6);
    OpenMap();
    UIMapHandle& hub = *UIMapHandle::Instance;
    hub.OpenRewardFB();
    WaitAndTap("social-reward/claim");
    EXPECT_EQ(Player::GetGem(), 5);

    // The first call starts the sale. After 30.5 seconds, 74:59:29.5 are left, and the label drops
    // the fraction. Once the 75 hours are over, the next call hides it.
    hub.count_downTimer_SP();
    Skip(30.5);
    hub.count_downTimer_SP();
    EXPECT_EQ(hub.text_timer_sale->GetText(), "74:59:29");
    Skip(75 * engine::DateTime::kHour);
    hub.count_downTimer_SP();
    EXPECT_FALSE(hub.text_timer_sale->IsActiveSelf());
}

TEST_F(MapTest, TheConversionPaysForTheLevelsItTakesBack) {
    Reach(6);
    OpenMap();
    // The first two cases come to 100 coins for each level above 30, 20 and 17 of them. Level 33
    // is only three above, yet gets 500 and not 300.
    const struct { int level, coins, gems; } cases[] = {{50, 2000, 12}, {47, 1700, 10}, {33, 500, 3}};
    for (const auto& [level, coins, gems] : cases) {
        Player::SetCoin(0);
        Player::SetGem(0);
        Prefs::SetInt(keys::kLevels, level);
        // One key on each side of the cut: the stars of level 30 must stay, and those of the level
        // reached must go. The gift of level 45 goes only if the player had got that far, so it
        // stays in the case of level 33.
        for (const std::string& key : {keys::Stars(30), keys::Stars(level), keys::GemsPaid(45)}) Prefs::SetInt(key, 1);
        // The popup is switched on directly, so each case can run on the same open map.
        engine::Scenes::Root().Find("conversion")->SetActive(true);
        WaitAndTap("conversion/convert");
        Wait(0.3);
        EXPECT_EQ(std::pair(Player::GetCoin(), Player::GetGem()), std::pair(coins, gems));
        EXPECT_EQ(Prefs::GetInt(keys::kLevels), 31);
        EXPECT_TRUE(Prefs::HasKey(keys::Stars(30)));
        EXPECT_FALSE(Prefs::HasKey(keys::Stars(level)));
        EXPECT_EQ(Prefs::HasKey(keys::GemsPaid(45)), level < 45);
    }
}

}  // namespace
}  // namespace dunelark
