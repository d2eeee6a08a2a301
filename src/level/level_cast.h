#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class ClockManage;
class CustomerObject;

// The clocks of the stations that are cooking or holding food.
std::vector<Ref<ClockManage>> RunningClocks();
// Gives each waiting customer the level's whole patience again. False when nobody was waiting.
bool RefillPatience(bool (*isWaiting)(const CustomerObject&));

}  // namespace dunelark
