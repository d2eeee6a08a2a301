#pragma once

#include "engine/fwd.h"

namespace dunelark {

// It shows only in a build made with the CMake option DUNELARK_TESTERS_OVERLAY.
void AddTestersOverlay(Object& sceneRoot);

}  // namespace dunelark
