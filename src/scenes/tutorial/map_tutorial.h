#pragma once

namespace dunelark {

struct MapScene;

// The map's TutorialMap and its overlays. They point into the other screens, so they are built last.
void BuildMapTutorial(MapScene& map);

}  // namespace dunelark
