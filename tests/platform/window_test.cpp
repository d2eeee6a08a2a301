/*
 * Runs the engine in a real SDL window on a virtual display and drives it from outside with
 * xdotool, so input arrives through the window system. The steps of the test build on each other,
 * as the clicks, the resize, the typing and the hiding share one window and one scene.
 */
#include "engine/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "platform/sdl/sdl_platform.h"
#include "support/process.h"

using namespace engine;

namespace {

class RealWindow : public testing::Test {
protected:
    RealWindow() { Application::Startup(desktop, 1); }
    ~RealWindow() override {
        Application::Shutdown();
        support::ExpectNoFaults();
    }

    // Has xdotool act on the window, and runs frames until the game has noticed.
    bool After(std::vector<std::string> actions, const std::function<bool()>& noticed) {
        // The search waits until a window titled Trial exists, and later commands of the same call
        // can name it as %1.
        actions.insert(actions.begin(), {"xdotool", "search", "--sync", "--name", "Trial"});
        EXPECT_EQ(support::Process(actions).Finish(), 0);
        return support::Eventually([&] {
            Application::RunFrame(0.01f);
            Application::Draw();
            return noticed();
        });
    }

    // Declared before desktop, so that the display exists when the window opens and outlasts it.
    const support::VirtualDisplay display;
    platform::SdlPlatform desktop{platform::DescribeDesktop(), {.title = "Trial", .size = {640, 360}}};
};

TEST_F(RealWindow, ShowsAButtonThatTheMousePressesAtAnySize) {
    int clicks = 0;
    Ref<TextField> field;
    Scenes::Register(0, [&](Object& root) {
        Object& button = root.AddChild("button").At({400, 200}).Sized({80, 80});
        button.Add<Image>(Sprite::Solid()).color = Color::Hex(0xFF0000);
        button.Add<Button>().onClick.Connect(button, [&] { ++clicks; });
        field = button.Add<TextField>();
    });
    Scenes::Load(0);
    Application::RunFrame(0);
    const platform::Bitmap shot = Application::Screenshot();
    // At half a pixel per unit the button's centre lies 200 right of and 100 above the window's
    // centre (320, 180), so at (520, 80). A pixel takes four bytes, red first.
    EXPECT_EQ(shot.pixels.at((80 * shot.width + 520) * 4), 255);

    ASSERT_TRUE(After({"mousemove", "--window", "%1", "520", "80", "click", "1"}, [&] { return clicks == 1; }));
    ASSERT_TRUE(After({"windowmove", "0", "0", "windowsize", "960", "540"}, [] { return Screen::Size().x == 960; }));
    // The scale is now 0.75, so the same button is at 480 + 300 = 780 and 270 - 150 = 120.
    ASSERT_TRUE(After({"mousemove", "--window", "%1", "780", "120", "click", "1"}, [&] { return clicks == 2; }));
    // Window 0 has xdotool type into whichever window has the focus, hence windowfocus first.
    EXPECT_TRUE(
        After({"windowfocus", "--sync", "key", "--window", "0", "o", "k"}, [&] { return field->GetText() == "ok"; }));
    EXPECT_TRUE(After({"windowunmap"}, [] { return Application::IsPaused(); }));
}

}  // namespace
