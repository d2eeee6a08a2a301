#pragma once

#include <initializer_list>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

struct ScaleStep {
    Vec2 to;
    float seconds;
    engine::Ease ease = engine::Ease::OutQuad;
};

// Scales an object through the steps, one after another: every squash, bounce and wobble of the game.
engine::Tween ScaleChain(engine::ObjectArg target, std::initializer_list<ScaleStep> steps);
// The common case: linear steps of a tenth of a second each.
engine::Tween Bounce(engine::ObjectArg target, std::initializer_list<Vec2> scales);

}  // namespace dunelark
