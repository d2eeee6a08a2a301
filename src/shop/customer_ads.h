#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(shop): the visitor who offers a video.
class CustomerAds : public engine::Component {
public:
    static inline Ref<CustomerAds> Instance;
};

}  // namespace dunelark
