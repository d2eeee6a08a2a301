#pragma once

#include <vector>

#include "core/game_test_constan.h"
#include "driver/game_driver.h"

namespace driver {

// Plays level after level, finding its way through the screens between them. Like the autoplayer it only looks and
// taps, though it moves the wall clock on when it is out of hearts.
class Campaign {
public:
    // The levels that it can play up to. The map ends with the BBQ, and the autoplayer knows no later kitchen.
    static constexpr int kFirstLevel = 1, kLastLevel = dunelark::GameTestConstan::level_Rest2;

    Campaign(Driver& driver, Skill skill) : driver_(driver), skill_(skill) {}

    // Throws a Refusal when it is stuck, and before it plays anything when no player can reach that level.
    std::vector<LevelRecord> PlayThrough(int lastLevel);
    LevelRecord PlayOnce();
    // Stops when that time is up, or at the end of a level.
    void PlayFor(double seconds);

private:
    void PlayUntil(const std::function<bool()>& done);
    void Step();
    bool LeaveUnknownKitchen();
    void FindWay();
    void PlayLevel();
    bool Shop();
    bool OpenNextLevel();
    bool Reach(const std::string& name);
    bool TryTap(std::string_view name);

    Driver& driver_;
    Skill skill_;
    std::vector<LevelRecord> records_;
    double progressAt_ = 0;
    int shoppingSteps_ = 0;  // since the last level or purchase
};

}  // namespace driver
