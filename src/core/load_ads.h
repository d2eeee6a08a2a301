#pragma once

#include "engine/fwd.h"

namespace dunelark {

// A panel that stands in for an ad while it loads.
class LoadAds : public engine::Component {
public:
    void SefDestroyLoad(float seconds) {
        Invoke("Destroy", seconds, [this] { object().Destroy(); });
    }
};

}  // namespace dunelark
