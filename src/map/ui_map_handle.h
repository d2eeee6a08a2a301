#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(map): the map's hub.
class UIMapHandle : public engine::Component {
public:
    static inline Ref<UIMapHandle> Instance;
};

}  // namespace dunelark
