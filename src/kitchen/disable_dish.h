#pragma once

#include "engine/fwd.h"

namespace dunelark {

// On a dish object: its plate shows in an order bubble, but not in a hand or on a counter.
class DisableDish : public engine::Component {
public:
    Ref<Object> ObjDish;

    void OnActiveDish(bool isActive) { ObjDish->SetActive(isActive); }
};

}  // namespace dunelark
