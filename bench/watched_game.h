/*
 * Runs the real game under the scripted driver while showing it in a real window, and times its
 * frames. The platform handed to the game is a blend: picture and sound go to the desktop, and
 * everything else comes from the driver's device. Each frame that the driver runs passes through
 * the override of RunFrame, which polls the window, steps the game, draws if it is due, and
 * reports the time if the trial asks for it.
 */
#pragma once

#include <functional>

#include "app/game.h"
#include "driver/game_driver.h"
#include "engine/application.h"
#include "picture.h"
#include "platform/sdl/sdl_platform.h"
#include "report.h"

namespace bench {

// The driver's taps and clock, with the desktop's window and speakers.
class WatchedPlatform final : public platform::Platform {
public:
    // The desktop is built from the scripted system's description, so both halves agree on it.
    explicit WatchedPlatform(platform::Platform& scripted)
        : scripted_(scripted), desktop_(scripted.system(), {.title = "game", .size = kScreen, .vsync = false}) {}

    platform::Renderer& renderer() override { return desktop_.renderer(); }
    platform::SoundDevice& sound() override { return desktop_.sound(); }
    // The game gets the scripted window from window(). This one is for WatchedGame, which has to
    // poll it.
    platform::Window& realWindow() { return desktop_.window(); }

    const platform::System& system() override { return scripted_.system(); }
    platform::Window& window() override { return scripted_.window(); }
    platform::Clock& clock() override { return scripted_.clock(); }
    platform::Http& http() override { return scripted_.http(); }
    platform::UrlOpener& urlOpener() override { return scripted_.urlOpener(); }
    platform::Analytics& analytics() override { return scripted_.analytics(); }
    platform::WebOverlay& webOverlay() override { return scripted_.webOverlay(); }
    platform::AdNetwork& ads() override { return scripted_.ads(); }
    platform::Review& review() override { return scripted_.review(); }
    platform::Spreadsheet& spreadsheet() override { return scripted_.spreadsheet(); }

private:
    platform::Platform& scripted_;
    platform::SdlPlatform desktop_;
};

// The game in a real window, played by the driver. The autoplayer's thinking is no part of a frame's time.
class WatchedGame final : public driver::GameDriver {
public:
    // The folders and the clock are set before the game is made, because Game opens its save in
    // its constructor. That is why `game_` is optional and filled last.
    WatchedGame(const std::string& saveFolder, const std::string& database) {
        device.facts.saveFolder = saveFolder;
        device.facts.databaseFile = database;
        SetClock("2026-04-01 12:00:00");
        game_.emplace(platform_, seed);
    }

    // Must not be 0, as it divides the frame count. At 60, frames 0, 60, 120 and so on are drawn.
    int drawEvery = 1;
    // The frames after which this holds are reported.
    std::function<bool()> isMeasured = [] { return false; };

private:
    // The condition is asked after the frame, so a frame that makes it true is itself reported,
    // and one that makes it false is not.
    void RunFrame() override {
        const double milliseconds = MillisecondsOf([this] {
            platform_.realWindow().PollEvents();
            GameDriver::RunFrame();
            if (framesRun_++ % drawEvery == 0) engine::Application::Draw();
        });
        if (isMeasured()) Report("frame", milliseconds);
    }

    // Declared before `game_`, so it is destroyed after it: the game's destructor shuts down an
    // engine that still uses this platform.
    WatchedPlatform platform_{device};
    std::optional<dunelark::Game> game_;
    long framesRun_ = 0;
};

}  // namespace bench
