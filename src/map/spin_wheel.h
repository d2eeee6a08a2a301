#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(rewards): the prize wheel.
class SpinWheel : public engine::Component {
public:
    static inline Ref<SpinWheel> Instance;
};

}  // namespace dunelark
