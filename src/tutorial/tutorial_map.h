#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(tutorial): the map's tutorial.
class TutorialMap : public engine::Component {
public:
    static inline Ref<TutorialMap> instance;
    static inline int CurrentStep = 0;

    void SetStep(int step) { CurrentStep = step; }
};

}  // namespace dunelark
