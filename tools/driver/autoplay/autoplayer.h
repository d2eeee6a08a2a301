#pragma once

#include <optional>
#include <random>
#include <string_view>

#include "driver/autoplay/planner.h"
#include "driver/game_driver.h"

namespace driver {

// Follows a tutorial: taps where its hand points. False when no hand is on the screen.
bool FollowHand(Driver& driver);

// Plays the running level of the burger restaurant or the BBQ. It only looks and taps.
class Autoplayer {
public:
    Autoplayer(Driver& driver, Skill skill);

    PlayResult Play();
    // Stops early when a popup takes over.
    void PlayFor(double seconds);
    // For how long it has seen the kitchen open: from the end of the goal banner until the level is decided.
    double OpenSeconds() const { return openSeconds_; }

private:
    std::optional<PlayResult> Result() const;
    bool IsStuck();
    bool Act();
    bool Cook();
    void UpdateTactics();
    const StationAction* Slip(const StationAction& meant);
    bool TapStation(const StationAction& action);

    Driver& driver_;
    Skill skill_;
    std::mt19937_64 slips_;
    Tactics tactics_;
    KitchenView view_;
    double handSeenAt_ = 0, progressAt_ = 0, openSeconds_ = 0;
    long progress_ = -1;
};

}  // namespace driver
