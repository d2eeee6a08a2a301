#pragma once

#include "engine/fwd.h"

namespace dunelark {

class UIGamePlayHandle;
struct MapScene;

// The four restaurants' upgrade screens, and the outfits with their side button.
void BuildUpgrades(MapScene& map);
// The upgrade screen of the restaurant being played, and the outfits.
void AddUpgrades(Object& popups, UIGamePlayHandle& hub);

}  // namespace dunelark
