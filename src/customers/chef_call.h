#pragma once

#include "kitchen/vocabulary.h"

namespace dunelark {

// Queues a visit of the chef to whichever of the two places the restaurant being played knows.
void CallChef(int index, TypePosChar burgerPlace, TypeMovePos otherPlace);

}  // namespace dunelark
