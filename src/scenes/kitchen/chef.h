#pragma once

#include "engine/fwd.h"

namespace dunelark {

class CharacterObject;

// The chef with her two hands. She shows `endCover` when the level is over.
CharacterObject& BuildChef(Object& canvas, Object& endCover);

}  // namespace dunelark
