#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Asks the store for its in-app review.
// TODO(services): the request itself, and a holder in the start scene.
class ReviewController : public engine::Component {
public:
    static inline Ref<ReviewController> instance;

    void Review() {}

protected:
    void Awake() override { instance = this; }
};

}  // namespace dunelark
