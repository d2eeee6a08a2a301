#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The bounce of a dish: in the chef's hand when it changes, and in an order bubble when it is served.
class HandEffect : public engine::Component {
public:
    void OnPlayEffect();
    void OnPlayEffectFood();

protected:
    void OnEnable() override { localY_ = object().LocalPosition().y; }

private:
    float localY_ = 0;
};

}  // namespace dunelark
