#pragma once

#include "effects/scale_chain.h"

namespace dunelark {

// A new look springs up from nothing.
inline void PopPicture(engine::ObjectArg picture) {
    engine::tween::KillAll(picture);
    picture->Scaled(0);
    ScaleChain(picture, {{Vec2{1.2f}, 0.5f}, {Vec2{0.9f}, 0.2f}, {Vec2{1}, 0.2f}});
}

}  // namespace dunelark
