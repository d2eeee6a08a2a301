#pragma once

#include "engine/fwd.h"

namespace dunelark {

// What a coin, a dish or a like does to the heads-up bar's goal icon when it lands there.
void PulseGoalIcon();
void PulseGoalIcon(Object& icon);

// A served dish flying to the goal icon.
class DishesEffect : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace dunelark
