#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The level scenes.
void BuildBurgerScene(Object& root);
void BuildBbqScene(Object& root);
void BuildSeafoodScene(Object& root);
void BuildSteakHouseScene(Object& root);

// Makes the BBQ's meat and shrimp dishes loadable, one template for each mix of upgrade levels.
void RegisterBbqDishes();
// The same for the dishes in the Seafood and the SteakHouse content package.
void RegisterPackagedDishes();

}  // namespace dunelark
