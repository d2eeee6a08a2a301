#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The map's tutorial. TODO(tutorial)
class TutorialMap : public engine::Component {
public:
    static inline Ref<TutorialMap> instance;
    static inline int CurrentStep = 0;

    void SetStep(int step) { CurrentStep = step; }
};

}  // namespace dunelark
