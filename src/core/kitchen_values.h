#pragma once

#include <map>
#include <span>

#include "core/item_levels.h"

namespace dunelark {

// Where one price or time of Common comes from. The save mirrors each under the field's own name.
struct KitchenValue {
    enum class Kind { Price, CookTime, BurnTime };

    Kind kind;
    const char* key;
    int* price;   // the field, for a price
    float* time;  // the field, for a time
    int product;
    const ItemLevel* item;  // gives the rank; none for what cannot be upgraded
    const int* fromLevel;   // not loaded for an earlier level; none for what is always loaded

    // Reads the value at the item's level into its field and its mirror, which is not tracked for sync.
    void Load() const;
};

namespace KitchenValues {

// A restaurant's values in the order of loading; none for an unknown restaurant.
std::span<const KitchenValue> Of(int restaurant);
// The products of a restaurant that can be upgraded, by product, each with its item's level.
std::map<int, const ItemLevel*> Items(int restaurant);
// Play on the pre-level screen: loads each value that the current level has unlocked.
void Load(int restaurant);
// The burger and the coffee: all that a new player needs.
void LoadFirstLevel();
// Takes the cook times back from their mirrors, which undoes an earlier level's fast-cook booster.
void RestoreCookTimes(int restaurant);
// The fast-cook booster: every station of the restaurant takes `seconds`.
void SetCookTimes(int restaurant, float seconds);

}  // namespace KitchenValues
}  // namespace dunelark
