#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The beach behind the title, with all that drifts, sails and strolls on it.
void BuildTitleScenery(Object& canvas);

}  // namespace dunelark
