#include "kitchen/map.h"

#include <cmath>

#include "core/common.h"

namespace dunelark {

// The grid is built at once, because a chef reads it in the very call that creates it.
void Map::Awake() {
    if (Existing() != this) return object().Destroy();
    object().KeepAcrossScenes();
    for (int row = 0; row < Common::sizeMapY; ++row) {
        for (int column = 0; column < Common::sizeMapX; ++column) {
            LstNodePostion.emplace_back(Common::posX + Common::sizeWidth * float(column),
                                        Common::posY + Common::sizeHeight * float(row));
        }
    }
}

std::optional<int> Map::NodeAt(Vec2 point) const {
    for (int node = 0; node < std::ssize(LstNodePostion); ++node) {
        const Vec2 away = point - LstNodePostion[node];
        if (std::abs(away.x) <= Common::sizeWidth / 2 && std::abs(away.y) <= Common::sizeHeight / 2) return node;
    }
    return {};
}

}  // namespace dunelark
