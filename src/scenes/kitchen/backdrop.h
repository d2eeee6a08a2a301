#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

enum class TimeOfDay { Noon, Evening };

// The seaside behind the customers, with all that drifts and flies there, from the sprites in `folder`.
// Returns the object for the level controller's `bg`.
Object& AddSeaside(Object& canvas, const std::string& folder, TimeOfDay time);

// The bar, the worktop and the floor, between the customers' bodies and their arms.
Object& AddCounterTop(Object& canvas, const std::string& sprite);

}  // namespace dunelark
