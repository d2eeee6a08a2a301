#pragma once

#include <optional>
#include <vector>

#include "driver/autoplay/kitchen_view.h"

namespace driver {

// How a player goes about the orders.
struct Tactics {
    float tapSeconds = 0.25f;
    std::optional<int> onlySlot{};  // starts nothing for the other customers
    std::vector<int> spares{};      // dishes to keep ready on the counters
    bool mayWaste = true;
};

// The tap that helps most, or null when it is best to wait. It cooks only what is ordered or has a counter waiting,
// does all there is to do on one side before crossing, and drops everything for a pan that is about to burn.
const StationAction* NextTap(const KitchenView& view, const Tactics& tactics);

// The dish that all those of a pan begin as, if `dish` comes from a pan that has one: the plain burger.
std::optional<int> PlainDishOf(const KitchenView& view, int dish);

}  // namespace driver
