#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(shop): the starter pack.
class IAPManagerStarterPack : public engine::Component {
public:
    static inline Ref<IAPManagerStarterPack> instance;
};

}  // namespace dunelark
