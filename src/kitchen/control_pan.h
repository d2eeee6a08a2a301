#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class ClockManage;

// The two slots of a pan. Both exist at every upgrade level, though a first-level pan cooks on one.
class ControlPan : public engine::Component {
public:
    std::vector<Ref<ClockManage>> LstClock;
    std::vector<Ref<Object>> LstProduct;

    // These place the first slot's food. The burger restaurant's pans keep theirs in one place.
    void SetPosProductBurger() {}
    void SetPosProductHotdog() {}
    void SetPosProductFish();
    void SetPosProductLobster();
};

}  // namespace dunelark
