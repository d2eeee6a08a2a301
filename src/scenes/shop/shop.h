#pragma once

#include "engine/fwd.h"

namespace dunelark {

class UIGamePlayHandle;
struct MapScene;

// The shop and all that belongs to it. They lie over every popup that can send the player there.
void BuildShop(MapScene& map);
void AddShop(Object& popups, UIGamePlayHandle& hub);

}  // namespace dunelark
