/*
 * Launches the game on the desktop: reads the options, opens the window and runs frames until the
 * player quits. A failure before the window is open is only printed. Once it is open, Play also
 * shows the message in that window when stderr is not a terminal. The game and the notice share
 * one frame loop and one desktop, and the engine is started and shut down for each in turn.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "app/game.h"
#include "app/options.h"
#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "platform/sdl/sdl_platform.h"

namespace {

namespace Application = engine::Application;

constexpr float kNoticeSeconds = 5;
// One of the icons that the desktop entry names, drawn for a taskbar.
constexpr const char* kWindowIcon = "/art/icon/64.png";

void RunFrames(platform::SdlPlatform& desktop, float limitInSeconds = std::numeric_limits<float>::infinity()) {
    // The first frame gets an elapsed time of 0, and each later one the length of the frame
    // before. That length is also taken off the limit: 5 seconds less a frame of 0.02 leaves 4.98.
    // Infinity stays infinity, so the game itself ends only when asked to quit.
    for (float elapsed = 0; limitInSeconds > 0 && !Application::WantsToQuit(); limitInSeconds -= elapsed) {
        Application::RunFrame(elapsed);
        Application::Draw();
        elapsed = desktop.window().FinishFrame();
    }
}

// For the player who started the game from a menu, and has no terminal to read.
void ShowNotice(platform::SdlPlatform& desktop, const std::string& message) {
    Application::StartupWithoutAssets(desktop, 0);
    // The message is captured by reference, which holds because the scene is loaded and run before
    // ShowNotice returns.
    engine::Scenes::Register(0, [&](engine::Object& root) {
        root.AddChild("notice").Sized({1100, 500}).Add<engine::Text>(engine::TextStyle{.wrap = true}).SetText(message);
    });
    engine::Scenes::Load(0);
    RunFrames(desktop, kNoticeSeconds);
    Application::Shutdown();
}

// The try covers the whole body, so `game` is already destroyed when the handler runs, and
// ShowNotice can start the engine again on the same desktop.
int Play(platform::SdlPlatform& desktop) try {
    const dunelark::Game game(desktop, std::random_device{}());
    RunFrames(desktop);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    if (!isatty(STDERR_FILENO)) ShowNotice(desktop, error.what());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    // A save that reaches a size limit is a failed write, not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);

    // Described before the options are read, since its save folder is the default of --save-dir,
    // and the option writes straight into it.
    platform::System system = platform::DescribeDesktop();
    platform::SdlWindow::Options window{.title = "Dunelark", .icon = system.assetFolder + kWindowIcon};
    std::string screen = "1280x720";

    CLI::App options("Dunelark: cook, serve and keep the queue smiling.", "dunelark");
    options.set_version_flag("--version", "Dunelark " + system.version);
    options.add_option("--save-dir", system.saveFolder, "The folder of the save and the settings")
        ->capture_default_str();
    options.add_option("--screen", screen, "The window's size")->capture_default_str();
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen (F11 switches)");
    // Returns from main after --help, --version or a bad option, before a window is opened.
    CLI11_PARSE(options, argc, argv);
    // The size and the folder are checked here so that a bad one throws to the handler below with
    // no window open yet.
    window.size = dunelark::ParseScreenSize(screen);
    dunelark::RequireFolderName(system.saveFolder);

    platform::SdlPlatform desktop(system, window);
    return Play(desktop);
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
}
