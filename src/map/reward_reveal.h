#pragma once

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// A reward jumps out of its chest.
inline engine::Tween RevealReward(Object& reward, float toY, float swell) {
    reward.SetActive(true);
    return engine::tween::Sequence(reward)
        .Then(engine::tween::MoveLocalY(reward, toY, 0.2f))
        .With(engine::tween::Scale(reward, swell, 0.2f))
        .Then(engine::tween::Scale(reward, 1, 0.2f));
}

// How long a chest takes to open.
inline constexpr float kUnboxingSeconds = 2.5f;

}  // namespace dunelark
