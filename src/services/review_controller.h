#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Asks the store for its in-app review.
// TODO(services): the request itself.
class ReviewController : public engine::Component {
public:
    static inline Ref<ReviewController> instance;

    void Review() {}

protected:
    void Awake() override {
        instance = this;
        object().KeepAcrossScenes();
    }
};

}  // namespace dunelark
