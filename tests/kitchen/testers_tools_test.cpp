/*
 * Tests the testers' overlay and the unlock-all switch on real levels and on the map. The overlay
 * has to be enabled through its flag before its toggle can be tapped, which OpenWindow takes care
 * of. Results are read from the saved preferences, the wallet and the static settings that the
 * buttons change.
 */
#include "core/game_test_constan.h"
#include "kitchen_fixture.h"
#include "level/cheat_for_qa.h"
#include "level/test_level.h"

namespace dunelark {
namespace {

using ExternalModules::CheatForQA;
using Wallet = GameTestConstan;

class TestersToolsTest : public KitchenTest {
protected:
    void OpenWindow() {
        CheatForQA::Existing()->isDebugAndroid = true;
        WaitAndTap("qa/toggle");
        WaitFor("qa/win");
    }
};

TEST_F(TestersToolsTest, TheOverlayIsOffUntilSwitchedOnAndThenForcesEitherResult) {
    StartLevel(16);
    EXPECT_FALSE(Shows("qa"));
    OpenWindow();
    // The window is opened once, before the loop, and must stay usable through each level load.
    for (const int level : {16, 51, kFullSeafoodMenu, kFullSteakMenu}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        Tap("qa/lose");
        WaitUntil([] { return Setting::isGameLose; });

        StartLevel(level);
        Tap("qa/win");
        WaitUntil([&] { return Prefs::GetInt(keys::Stars(level)) == 3; });
    }
}

TEST_F(TestersToolsTest, CoinsAndGemsComeAnywhereAndHeartsOnlyOnTheMap) {
    StartLevel(16);
    OpenWindow();
    // Below the 5 expected later, so a heart button that works would show.
    Wallet::SetHeart(3);
    const int coins = Wallet::GetCoin(), gems = Wallet::GetGem();
    for (const char* button : {"qa/coins", "qa/gems", "qa/heart"}) Tap(button);
    EXPECT_EQ(Wallet::GetCoin(), coins + 5000);
    EXPECT_EQ(Wallet::GetGem(), gems + 100);
    EXPECT_EQ(Wallet::GetHeart(), 3);

    engine::Scenes::Load(Wallet::id_map);
    Wait(2);
    for (const char* button : {"qa/win", "qa/lose", "qa/heart"}) Tap(button);
    EXPECT_EQ(Wallet::GetHeart(), 5);

    const Object& window = *CheatForQA::Existing()->window;
    EXPECT_EQ(window.position, Vec2(20, -300));
    // A drag of 200 to the right takes the window from x = 20 to about 220.
    Drag({120, 295}, {320, 195});
    EXPECT_GT(window.position.x, 200);
    Tap("qa/toggle");
    Frame();
    EXPECT_FALSE(Shows("qa/window"));

    Setting::Sausage_Up = 3;
    engine::Scenes::Root().Add<TestLevel>().Reset();
    EXPECT_EQ(Setting::Sausage_Up.Get(), 1);
}

TEST_F(TestersToolsTest, UnlockingAllWinsTheEarlierLevelsAndKeepsStocks) {
    LoadLevel(45);
    Prefs::SetInt(keys::kBoostNoFire, 1);
    // Without isUnlockAll the same call must leave level 44 unwon, which gives the second call
    // something to change.
    Setting::UsingTestButton(45);
    EXPECT_EQ(Prefs::GetInt(keys::Stars(44)), 0);

    Setting::isUnlockAll = true;
    Setting::UsingTestButton(45);
    EXPECT_EQ(Prefs::GetInt(keys::Stars(44)), 3);
    EXPECT_EQ(Prefs::GetInt(keys::Stars(45)), 0);
    EXPECT_EQ(Prefs::GetInt(keys::kBoostNoFire), 1);
    // The two markers differ in case, Ok and OK, and the comparison is exact.
    EXPECT_EQ(Prefs::GetString(keys::IsFinish(3)), "Ok");
    EXPECT_EQ(Prefs::GetString(keys::NewItem(7)), "OK");
    EXPECT_FALSE(Prefs::HasKey(keys::UnlockFood(1)));
}

}  // namespace
}  // namespace dunelark
