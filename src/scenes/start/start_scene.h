#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The first scene: the boot step, the title, and what stays for the whole run.
void BuildStartScene(Object& root);

}  // namespace dunelark
