#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The holders of the pictures that several screens share. The map and every level scene call this.
void AddSpriteHolders(Object& parent);

}  // namespace dunelark
