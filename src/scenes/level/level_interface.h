#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class ClockManage;
class LevelController;

// What the alarm of a broken goal condition can point at. Centres are canvas positions.
struct KitchenLandmarks {
    struct Pan {
        Ref<ClockManage> clock;
        Vec2 centre;
    };
    std::vector<Pan> pans;  // every slot whose food can burn
    Vec2 bin{-11, -200};
};

// Lays over a kitchen all that every level has: the heads-up bar, the boosters, the goal banner, the popups, the
// loading screens and the hub that holds them. Binds the controller's LockClick and starWin.
void AddLevelInterface(Object& canvas, LevelController& controller, const KitchenLandmarks& landmarks);

}  // namespace dunelark
