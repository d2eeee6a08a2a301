#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class PlayYummy;

// On the customers' sorting layer the bar is drawn at this order: over their bodies and under their arms.
inline constexpr int kBarSortingOrder = 6;

// What a level controller needs in order to have customers.
struct CustomerParts {
    Ref<Object> parent;  // for `LstCustomer`
    std::vector<engine::Template> templates;
    std::vector<Ref<PlayYummy>> yummies;  // for `LstYummy`
};

// Adds the customers' side of a level to its "Canvas": their parent, the words of praise, the likes, the coin emitters
// and the paths of all that flies to the goal icon. Also registers the template "Prefab/Dishes".
CustomerParts BuildCustomers(Object& canvas, int restaurant);

}  // namespace dunelark
