#pragma once

#include "engine/fwd.h"

namespace dunelark {

struct MapScene;

void BuildDailyBonus(MapScene& map);
void BuildSpinWheel(MapScene& map);
void BuildCupcakeTruck(MapScene& map);
void BuildAchievements(MapScene& map);

// A card with a dish and its ingredients, chosen anew each time it is shown.
Object& AddRecipeCard(Object& parent, Vec2 at);
// In a level: the button that throws a cupcake. The burger restaurant hides it until the truck has opened.
Object& AddCupcakeButton(Object& parent);

}  // namespace dunelark
