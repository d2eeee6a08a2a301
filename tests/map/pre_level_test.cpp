/*
 * Plays the map through the popup that comes up before a level, and compares what it draws with
 * what is stored and spent. The tests prepare a save with Reach and the Prefs keys, open the map,
 * then open levels and tap paths under prelevel/. Several reopen the popup within one run, so that
 * content kept from the previous level would show. The last ones go on past the play button into
 * the content step that lies before a restaurant's kitchen.
 */
#include "core/common.h"
#include "core/game_test_data.h"
#include "core/sounds.h"
#include "map/download_bundle_res.h"
#include "map_fixture.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;

using PreLevelTest = MapTest;

// Level 21 comes straight after 20, which has a second goal and two stars, so anything left over
// from 20 would show.
TEST_F(PreLevelTest, ShowsTheBudgetAndGoalsOfEachLevelItIsOpenedFor) {
    Reach(22);
    Prefs::SetInt(keys::Stars(20), 2);
    OpenMap();
    const struct {
        int level;
        const char *budget, *measure, *condition, *sentence;
        int stars;
    } cases[] = {
        {22, "0:30", "icons/like", "icons/no-angry", "Win 1 like", 0},
        {20, "3", "icons/coin", "icons/no-burn", "Earn 10 coins", 2},
        {21, "3", "icons/coin", nullptr, "Earn 10 coins", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        OpenLevel(each.level);
        Wait(1);
        EXPECT_EQ(TextOf("prelevel/budget"), each.budget);
        EXPECT_EQ(SpriteOf("prelevel/goal/1"), each.measure);
        // A null condition means a single goal. Both sides turn it into an empty string, so a
        // hidden second goal matches and no null pointer is compared.
        EXPECT_EQ(Shows("prelevel/goal/2") ? SpriteOf("prelevel/goal/2") : "", each.condition ? each.condition : "");
        EXPECT_EQ(std::ranges::count_if(Ui(), [](const auto& item) { return item.path.ends_with("earned/star"); }),
                  each.stars);
        Tap("prelevel/goal/1");
        EXPECT_TRUE(ShowsText(each.sentence));
        Tap("prelevel/close");
    }
}

TEST_F(PreLevelTest, ABoosterUnlocksAtItsLevel) {
    Reach(10);
    // With these marks gone from the save, the one found after opening level 10 must have been
    // stored during this run.
    for (const char* key : {keys::kUnlockNofire, keys::kUnlockTimer}) Prefs::DeleteKey(key);
    OpenMap();
    OpenLevel(9);
    Tap("prelevel/booster/1");
    Wait(0.3);
    EXPECT_TRUE(ShowsText("Unlocks at level 10"));
    EXPECT_FALSE(Game::isNofire);
    Tap("prelevel/close");

    WaitAndTap("map/level/10");
    Wait(1);
    EXPECT_TRUE(Prefs::HasKey(keys::kUnlockNofire));
    EXPECT_FALSE(Prefs::HasKey(keys::kUnlockTimer));
    EXPECT_TRUE(Shows("prelevel/booster/1/boost-no-fire"));
    WaitAndTap("hint/target");  // the new booster's hint lies over its slot
    EXPECT_TRUE(Game::isNofire);
}

TEST_F(PreLevelTest, ChoosingFollowsTheRecommendationAndSpendsOnlyWhenPlayStarts) {
    Reach(27);
    Prefs::SetInt(keys::kBoostNoFire, 1);
    Prefs::SetInt(Game::Pan_Burger_Up.key, 2);
    OpenMap();
    OpenLevel(27);
    Wait(1);
    EXPECT_TRUE(Shows("recommended"));

    // The last one of a kind can be dropped again.
    Tap("prelevel/booster/1");
    Tap("prelevel/booster/1");
    EXPECT_EQ(TextOf("prelevel/booster/1/count"), "1");
    Tap("prelevel/booster/2");
    EXPECT_FALSE(Shows("recommended"));
    // A choice is held apart from the stock: the stored 3 drops to 2 after play starts.
    EXPECT_EQ(GameTestData::boostTestTimer.Get(), 3);

    // The point is looked up before the popup reacts, so the second tap lands on the same spot
    // whatever is there by then. Two quick taps must count one play and spend one timer.
    const Vec2 play = TapPoint("prelevel/play").value();
    Tap(play);
    Tap(play);
    EXPECT_EQ(Common::TimeCookBurger, 3);
    WaitForScene(Player::id_burger);
    WaitForPlay();
    EXPECT_EQ(Prefs::GetInt(keys::kCountPlayLevel), 1);
    EXPECT_EQ(GameTestData::boostTestTimer.Get(), 2);
    EXPECT_EQ(GameTestData::boostTestNoFire.Get(), 1);
}

TEST_F(PreLevelTest, AChosenBoosterShowsItsTickAndWhatIsLeftAtEveryScreenShape) {
    Reach(26);
    GameTestData::boostTestNoFire.Set(4);
    GameTestData::boostTestTimer.Set(1);
    GameTestData::boostTestPrice.Set(2);
    OpenMap();
    const struct {
        Vec2 screen;
        const char* slot;
        const char *stock, *left;
    } cases[] = {
        {{1024, 768}, "prelevel/booster/1", "4", "3"},
        {{1280, 720}, "prelevel/booster/2", "1", "0"},
        {{1680, 720}, "prelevel/booster/3", "2", "1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.slot);
        // The size is set before the popup opens, so each slot is laid out for its own shape. What
        // is left is the stock less one, down to 0 where there was 1.
        device.window().size = each.screen;
        OpenLevel(26);
        const std::string slot = each.slot, chosen = slot + "/chosen";
        EXPECT_EQ(TextOf(slot + "/count"), each.stock);
        Tap(slot);
        EXPECT_EQ(TextOf(chosen), each.left);
        EXPECT_TRUE(Shows(chosen + "/check"));
        for (const driver::UiItem& item : Ui()) {
            EXPECT_FALSE(item.overflow && item.path.find(chosen) != std::string::npos) << item.path;
        }
        Tap(slot);
        EXPECT_FALSE(Shows(chosen));
        EXPECT_EQ(TextOf(slot + "/count"), each.stock);
        Tap("prelevel/close");
        Wait(0.5);
    }
}

// A save brought from elsewhere may hold the upgrade lesson before level 5, and so show the shortcut there.
TEST_F(PreLevelTest, TheUpgradeShortcutOpensTheUpgradesOnceWhateverLevelWasReached) {
    Reach(4);
    OpenMap();
    for (const int reached : {4, 12}) {
        SCOPED_TRACE(reached);
        // The stored level changes while the map is already up, so the popup has to cope with both
        // values without a reload.
        Prefs::SetInt(keys::kLevels, reached);
        OpenLevel(3);
        const int clicks = TimesHeard(sounds::kClick);
        Tap("prelevel/upgrade");
        WaitFor("upgrade/close");
        EXPECT_FALSE(Shows("prelevel/play"));
        EXPECT_EQ(TimesHeard(sounds::kClick), clicks + 2) << "the popup's closing, and the first item chosen";
        Tap("upgrade/close");
        Wait(1);
    }
}

// The popup outlives the level that it was first opened for, and so must not keep that level's dish.
TEST_F(PreLevelTest, TheRecipeCardShowsADishOfTheRestaurantOfEachLevelItIsOpenedFor) {
    Reach(33);
    OpenMap();
    // Returns the dish's picture first and its ingredients after it, an order that the indices
    // below rely on.
    const auto recipe = [&] {
        std::vector<std::string> sprites{SpriteOf("recipe/picture")};
        for (const driver::UiItem& item : Ui()) {
            if (item.path.ends_with("recipe/ingredients/well/picture")) sprites.push_back(item.sprite.value_or(""));
        }
        return sprites;
    };
    // The order crosses the border between levels 30 and 31 in both directions, so a dish kept
    // from the other restaurant would come from the wrong folder.
    for (const int level : {30, 31, 30, 32, 31}) {
        SCOPED_TRACE(level);
        OpenLevel(level);
        const std::vector<std::string> shown = recipe();
        EXPECT_TRUE(shown[0].starts_with(level <= 30 ? "loading/" : "bbq/bbqfood/")) << shown[0];
        EXPECT_EQ(shown.size(), 4u)
            << "before its first new dish, a kitchen shows its plain one: three things and the dish";
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i].starts_with(level <= 30 ? "Burger/Up1/" : "bbq/bbqimage/up1/")) << shown[i];
        }
        Wait(1);
        EXPECT_EQ(recipe(), shown) << "it keeps its dish while it is up";
        Tap("prelevel/close");
        Wait(0.5);
    }

    // Level 33 brings a new dish, so its picture and three ingredients are known exactly. Showing
    // the card stores the mark, without the level being played.
    OpenLevel(33);
    const std::vector<std::string> shrimp{"bbq/bbqfood/BBQMeat6_1_1", "bbq/bbqimage/up1/Shirmp_1",
                                          "bbq/bbqimage/up1/PanShirmp_1", "bbq/bbqimage/up1/Cucumber_1"};
    EXPECT_EQ(recipe(), shrimp);
    EXPECT_TRUE(Prefs::HasKey(keys::UnlockMark(4, kBbqRestaurant)));
}

TEST_F(PreLevelTest, TheFirstBbqLevelPassesThroughTheContentStep) {
    Reach(32);
    OpenMap();
    OpenLevel(31);
    Tap("prelevel/play");
    WaitUntil([&] { return ShowsText("0%"); });
    EXPECT_FALSE(Shows("content/close"));
    WaitForScene(Player::id_BBQ);
    EXPECT_TRUE(Prefs::HasKey(keys::kBundleBBQ));
}

TEST_F(PreLevelTest, ARestaurantThatIsNotOpenSaysSoAndGivesTheMapBack) {
    Reach(71);
    // With 70 here and 71 reached, the map still opens the popup for 71 by itself, and the refusal
    // comes after play is tapped.
    Game::Num_LevelsTmp = 70;
    OpenMap();
    WaitFor("prelevel/play");
    EXPECT_EQ(TextOf("prelevel/title"), "Level 71");
    Tap("prelevel/booster/1");
    Tap("prelevel/play");
    Wait(5);
    EXPECT_TRUE(ShowsText("open yet"));
    EXPECT_FALSE(IsSounding("music/map"));

    Tap("content/close");
    OpenLevel(70);
    EXPECT_TRUE(IsSounding("music/map"));
    // Neither a heart nor the chosen booster is spent, since play did not start.
    EXPECT_EQ(Player::GetHeart(), 5);
    EXPECT_EQ(GameTestData::boostTestNoFire.Get(), 3);
    EXPECT_FALSE(Prefs::HasKey(keys::kBundleSeafood));
}

TEST_F(PreLevelTest, ALostConnectionBreaksTheContentStepOffUnlessItIsNearlyDone) {
    Reach(71);
    OpenMap();
    OpenLevel(71);
    Tap("prelevel/play");
    WaitFor("content/close");
    // The nearly finished case comes first because the other takes the close button away. At 0.96
    // the lost connection changes nothing; at 0.5 the step is broken off.
    for (const float progress : {0.96f, 0.5f}) {
        DownloadBundleRes::Instance->OnProgress(progress);
        DownloadBundleRes::Instance->CheckDisconnect();
        Wait(1);
        EXPECT_EQ(CanTap("content/close"), progress > 0.95f);
    }
}

}  // namespace
}  // namespace dunelark
