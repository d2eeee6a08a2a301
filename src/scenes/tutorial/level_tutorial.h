#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The hidden object that carries a level's TutorialHC and its hint panels. It is built last, over a finished kitchen.
Object& BuildLevelTutorial(Object& canvas, int restaurant);

}  // namespace dunelark
