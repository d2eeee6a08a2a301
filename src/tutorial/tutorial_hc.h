#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// Shows the hints of a level, one panel at a time. While it is enabled nobody is released, no clock runs down and
// nothing burns.
// TODO(tutorial): the panels' own operations, the step-22 count, tall screens and the no-fire covers.
class TutorialHC : public engine::Component {
public:
    static inline Ref<TutorialHC> Instance;
    static inline int CurrentStep = 0;

    std::vector<Ref<Object>> Tutorial;  // the panels by step; entries may be empty

    void SetStep(int step);
    void HidePanel(int step);
    void InitFoodTusPatience();
    void InitFoodTusCupcake();

    // A lesson follows the player from step to step. A one-off hint (the first burn, a goal's condition) is no
    // lesson: what the chef and the customers do neither replaces nor closes it.
    void BeginLesson() { isLesson_ = true; }
    static bool InLesson() { return Instance && Instance->isLesson_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isLesson_ = false;
};

}  // namespace dunelark
