#pragma once

#include "engine/fwd.h"

namespace dunelark {

inline constexpr float kBarSlotsX[] = {-447, -227, 0, 227};

// A place at the bar where one customer can stand.
struct BarPosObject {
    bool islock = false;  // claimed
    Vec2 pos{0};

    void SetBarPosObject(bool locked, float x, float y) { *this = {locked, {x, y}}; }
};

}  // namespace dunelark
