#pragma once

#include <optional>
#include <vector>

#include "core/singleton.h"

namespace dunelark {

// The grid of walk nodes that lies over every kitchen, numbered row by row from the bottom left.
class Map : public Singleton<Map> {
public:
    std::vector<Vec2> LstNodePostion;

    // The first node whose cell holds the point.
    std::optional<int> NodeAt(Vec2 point) const;

protected:
    void Awake() override;
};

}  // namespace dunelark
