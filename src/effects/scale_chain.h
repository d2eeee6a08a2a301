#pragma once

#include <initializer_list>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

inline constexpr float kBounceStepSeconds = 0.1f;

struct ScaleStep {
    Vec2 to;
    float seconds;
    engine::Ease ease = engine::Ease::OutQuad;
};

// Scales an object through the steps, one after another: every squash, bounce and wobble of the game.
engine::Tween ScaleChain(engine::ObjectArg target, std::initializer_list<ScaleStep> steps);
// The common case: linear steps of a tenth of a second each.
engine::Tween Bounce(engine::ObjectArg target, std::initializer_list<Vec2> scales);
// Squash wide, stretch tall, squash again and settle at `rest`: how stations, dishes and bubbles answer a tap.
engine::Tween SquashAndStretch(engine::ObjectArg target, Vec2 rest = Vec2{1},
                               engine::Ease ease = engine::Ease::OutQuad);

}  // namespace dunelark
