#pragma once

#include <vector>

#include "scenes/map/map_scene.h"

// The map itself and the screens that belong to it, a file each.
namespace dunelark {

class MapLayer;
class UINaviagteButtonHandle;
struct MapLayout;

// Adds a layer in front of the earlier ones.
MapLayer& AddMapLayer(Object& page, std::string name, float reach);
// The ground, the boardwalk and the props.
void AddMapScenery(Object& page, const MapLayout& layout);

void BuildMapWorld(MapScene& map);

// What the map must not rest under the HUD: the restaurants' signs not at all, their houses as little as the levels.
struct MapSights {
    std::vector<Ref<Object>> signs, houses;
};
// Lets the map rest on a level as near to the middle as it can with no level, house or sign under the HUD.
void RestClearOfHud(MapScene& map, MapSights sights);
// Lets each trip of the travel panel end with the restaurant's house, its name board and its first level clear of the
// HUD.
void LandClearOfHud(MapScene& map, UINaviagteButtonHandle& navigation);
void BuildTopBarMap(MapScene& map);
void BuildNavigation(MapScene& map);
void BuildLevelScreen(MapScene& map);
void BuildContentStep(MapScene& map);
void BuildHeartPopup(MapScene& map);
// The congratulation, the coming-soon and locked-restaurant popups, the social reward and the conversion.
void BuildMilestonePopups(MapScene& map);

}  // namespace dunelark
