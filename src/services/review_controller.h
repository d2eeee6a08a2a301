#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Asks the store for its in-app review. It comes with the start scene and stays.
class ReviewController : public engine::Component {
public:
    static inline Ref<ReviewController> instance;

    void Review() { StartRoutine(OpenGGPlayReview()); }
    // An error at either step ends it in silence.
    engine::Routine OpenGGPlayReview();

protected:
    void Awake() override;
};

}  // namespace dunelark
