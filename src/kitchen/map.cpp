#include "kitchen/map.h"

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

}  // namespace dunelark
