#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(shop): the purchase-reward panel.
class GroupRewardIAP : public engine::Component {
public:
    static inline Ref<GroupRewardIAP> Instance;

    void Hide() { SetActive(false); }
};

}  // namespace dunelark
