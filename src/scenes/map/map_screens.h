#pragma once

#include "scenes/map/map_scene.h"

// The map itself and the screens that belong to it, a file each.
namespace dunelark {

void BuildMapWorld(MapScene& map);
void BuildTopBarMap(MapScene& map);
void BuildNavigation(MapScene& map);
void BuildLevelScreen(MapScene& map);
void BuildContentStep(MapScene& map);
void BuildHeartPopup(MapScene& map);
// The congratulation, the coming-soon and locked-restaurant popups, the social reward and the conversion.
void BuildMilestonePopups(MapScene& map);

}  // namespace dunelark
