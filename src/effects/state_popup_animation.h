#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The squash of a customer's order bubble.
class StatePopupAnimation : public engine::Component {
public:
    // When the player taps it.
    void BubbleEffect();
    // The same at phone size, whatever the layout.
    void OnPlayEffect();

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace dunelark
