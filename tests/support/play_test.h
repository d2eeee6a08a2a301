#pragma once

#include "driver/game_driver.h"
#include "support/harness.h"

// The whole game, with an empty save folder and the fixture database. What is set before Launch is how it starts:
//
//     TEST_F(PlayTest, ...) {
//         engine::Prefs::SetInt("Levels", 5);
//         SetClock("2026-03-11 08:00:00");
//         device.facts.kind = platform::Kind::Android;
//         device.window().size = {1024, 768};
//         Launch();
//         WaitAndTap("title/play");
//     }
class PlayTest : public support::Harness<driver::GameDriver> {
protected:
    void TearDown() override;

    void UseShippedDatabase() { device.facts.databaseFile = support::ShippedDatabase(); }
    // The text of the optional settings file.
    void WriteSettings(std::string_view text);

    // For tests across restarts; call it before Launch. Launches the game in a process of its own, runs `play` there
    // and quits. Here, the save and the wall clock are then as it left them.
    void EarlierLaunch(const std::function<void()>& play);
    // The same, but the game is killed instead of closed.
    void EarlierLaunchKilled(const std::function<void()>& play);
};
