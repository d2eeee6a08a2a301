#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/fwd.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace dunelark {

// Poses a piece of decoration, in every frame, by the seconds since it appeared.
class Motion : public engine::Component {
public:
    using Pose = std::function<void(Object&, float seconds)>;

    explicit Motion(Pose pose) : pose_(std::move(pose)) {}

    // From 0 up to 1, down to -1 and back, once in a period.
    static float Wave(float seconds, float period) {
        return std::sin(2 * std::numbers::pi_v<float> * seconds / period);
    }

protected:
    void OnEnable() override { pose_(object(), seconds_ = 0); }
    void LateUpdate() override { pose_(object(), seconds_ += engine::Time::Delta()); }

private:
    Pose pose_;
    float seconds_ = 0;
};

// How much a backdrop has to grow to fill the screen. It is 1 for every shape from 4:3 to 21:9.
inline float CoveringScale() {
    const Vec2 share = engine::Screen::CanvasSize() / Vec2{2240, 960};
    return std::max({1.0f, share.x, share.y});
}

}  // namespace dunelark
