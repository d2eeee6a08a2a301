#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// Where everything stands on the map, from assets/map/layout.json: x from its left edge, y up from its middle.
struct MapLayout {
    struct Region {
        std::string ground, restaurant;
        float left, right;
        Vec2 at, board;  // the restaurant, and the board with its name
    };
    struct Prop {
        std::string name;
        Vec2 at;
        float scale;
    };

    float width;
    std::vector<Region> regions;
    std::vector<Prop> patches, props;  // each from back to front
    std::vector<Vec2> boardwalk, levels;
    Vec2 truck, signboard, stroll;

    // Read once. Throws when the file is missing or damaged.
    static const MapLayout& Get();
};

}  // namespace dunelark
