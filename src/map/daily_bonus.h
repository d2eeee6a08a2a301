#pragma once

#include "engine/fwd.h"

namespace dunelark {

// TODO(rewards): the daily bonus.
class DailyBonus : public engine::Component {
public:
    static inline Ref<DailyBonus> Instance;
};

}  // namespace dunelark
