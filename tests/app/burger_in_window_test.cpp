#include "app/game.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "platform/sdl/sdl_platform.h"
#include "support/process.h"

using namespace engine;
using dunelark::GameTestSetting;

namespace {

// The game in a window of its own, under a real mouse. The test turns the frames, so a busy machine changes nothing.
class BurgerInWindow : public testing::Test {
protected:
    ~BurgerInWindow() override { support::ExpectNoFaults(); }

    platform::System Facts() const {
        platform::System facts = platform::DescribeDesktop();
        facts.saveFolder = folder.Path();
        facts.databaseFile = support::FixtureDatabase();
        return facts;
    }

    static void Wait(float seconds) {
        constexpr float kFrame = 0.05f;
        for (float passed = 0; passed < seconds; passed += kFrame) Application::RunFrame(kFrame);
        Application::Draw();
    }

    static void Click(std::string_view name) {
        const Vec2 point = Screen::CanvasToPixels() * Scenes::Find(name)->CanvasRect().Centre();
        const std::string x = std::to_string(int(point.x)), y = std::to_string(int(point.y));
        Mouse({"mousemove", "--window", "%1", x, y, "mousedown", "1"}, true);
        Mouse({"mouseup", "1"}, false);
    }

    static void Mouse(std::vector<std::string> actions, bool endsDown) {
        Act(std::move(actions), [&] { return Input::PointerIsDown() == endsDown; });
    }

    // Has xdotool act on the window, and runs frames until the game has noticed.
    static void Act(std::vector<std::string> actions, const std::function<bool()>& noticed) {
        actions.insert(actions.begin(), {"xdotool", "search", "--sync", "--name", "Burger"});
        ASSERT_EQ(support::Process(actions).Finish(), 0);
        ASSERT_TRUE(support::Eventually([&] {
            Application::RunFrame(0.001f);
            return noticed();
        }));
    }

    const support::TempFolder folder;
    const support::VirtualDisplay display;
    platform::SdlPlatform desktop{Facts(), {.title = "Burger", .size = {640, 360}}};
    dunelark::Game game{desktop, 1};
};

TEST_F(BurgerInWindow, ANewPlayerServesTheFirstOrder) {
    Wait(8);
    Click("title/play");
    Wait(12);
    ASSERT_EQ(GameTestSetting::Num_Levels, 1);
    ASSERT_TRUE(GameTestSetting::isStartGame);

    // The patties, their pan, the buns, the coffee cups and the first place at the bar.
    for (const auto& [station, seconds] : {std::pair{9, 6}, {10, 1}, {11, 1}, {18, 3}, {7, 5}}) {
        Click("station/" + std::to_string(station));
        Wait(float(seconds));
    }
    EXPECT_EQ(GameTestSetting::Current_Dishes, 2);
    EXPECT_GT(GameTestSetting::Current_Coins, 0);
}

// A player past the lessons drags the window from 640 x 360 to a long 1200 x 500, and the map follows.
TEST_F(BurgerInWindow, AResizedMapStillShowsTheCurrentLevelToTap) {
    Wait(8);
    Prefs::SetInt(dunelark::keys::kLevels, 12);
    Prefs::SetString(dunelark::keys::kTutorialMap, "OK");
    Scenes::Load(dunelark::GameTestConstan::id_map);
    Wait(4);
    Act({"windowmove", "0", "0", "windowsize", "1200", "500"}, [] { return Screen::Size() == Vec2{1200, 500}; });
    Wait(1);
    Click("map/level/12");
    Wait(1);
    EXPECT_EQ(GameTestSetting::Num_Levels, 12);
    EXPECT_TRUE(Scenes::Find("prelevel/play"));
}

}  // namespace
