#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Sparks under the finger, from this scene on.
void AddTapEffect(Object& sceneRoot);

}  // namespace dunelark
