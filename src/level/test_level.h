#pragma once

#include "core/item_levels.h"
#include "engine/fwd.h"

namespace dunelark {

// For testers. It does nothing by itself.
class TestLevel : public engine::Component {
public:
    // Takes the burger's and the hot dog's basic ingredients back to their first level.
    void Reset() {
        for (const ItemLevel& item :
             {ItemLevels::Meat_Up, ItemLevels::Bun_Burger_Up, ItemLevels::Bun_Hotdog_Up, ItemLevels::Sausage_Up}) {
            item.Set(1);
        }
        engine::Log::Debug("The basic ingredients are back at level 1.");
    }
};

}  // namespace dunelark
