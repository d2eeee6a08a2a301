#pragma once

#include "engine/fwd.h"

namespace dunelark {

// A coin or gem that flies from the purchase-reward panel to its counter, and closes the panel when it lands.
class CoinGemEffect : public engine::Component {
public:
    void OnClickEffect(const Object& target);

protected:
    void OnEnable() override { localPosition_ = object().LocalPosition(); }

private:
    Vec2 localPosition_{0};
};

}  // namespace dunelark
