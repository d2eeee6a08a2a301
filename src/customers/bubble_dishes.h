#pragma once

#include <optional>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// How a dish sits on a plate of an order bubble, at today's upgrade levels. It is a sprite or else a template.
struct BubbleDish {
    engine::Sprite sprite{};
    engine::Template food{};
    float scale = 1;
    Vec2 at{0};
    bool onPlate = true;  // the bubble's own plate shows under it

    // `stored` is the order table's value and `plate` counts from 0. Nothing for a dish that no kitchen makes.
    static std::optional<BubbleDish> Of(int restaurant, int stored, int plate, int dishes);
};

}  // namespace dunelark
