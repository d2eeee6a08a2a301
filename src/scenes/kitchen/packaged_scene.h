#pragma once

#include "kitchen/food_pictures.h"
#include "scenes/kitchen/kitchen_builder.h"

// Pieces that the Seafood and the SteakHouse scene share.
namespace dunelark {

class GameManage;
class PackagedKitchenSetup;

// The wall and the counter, which the set-up gives their pictures.
void AddPackagedBackdrop(Object& canvas, PackagedKitchenSetup& setup);
// Makes the food on a pan glint while it is done.
void AddDoneGlints(const StationView& pan, FoodCook::Foodstye food);
// For the level controller: the stations whose pictures it redraws, and those that bounce and shine when upgraded.
void BindUpgrades(GameManage& level, const KitchenBuilder& kitchen, const std::vector<int>& redrawn,
                  const std::vector<int>& bouncing, const std::vector<int>& shining);
// Fits the plates that the chef carries to the restaurant's dishes.
void FitPlates(const GameManage& level, Vec2 at, Vec2 size);

}  // namespace dunelark
