/*
 * On each fixed update, turns the image toward the target and scales its width to the distance,
 * both taken from the canvas positions.
 */
#include "effects/rotate_to_target.h"

#include <cmath>

#include "engine/ui/image.h"

namespace dunelark {

void RotateToTarget::FixedUpdate() {
    UpdateRotation();
    UpdateLength();
}

void RotateToTarget::UpdateRotation() {
    const Vec2 reach = Reach();
    // The absolute y gives 0 to 180 degrees and the next line restores the sign: a reach of (1,
    // -1) gives 45, then -45.
    const float degrees = std::atan2(std::abs(reach.y), reach.x) / engine::kRadiansPerDegree;
    object().rotation = reach.y > 0 ? degrees : -degrees;
}

void RotateToTarget::UpdateLength() {
    const Vec2 size = Get<engine::Image>()->sprite.Size();
    engine::Log::Debug("Size: {} y:{}", size.x, size.y);
    // A sprite 50 wide with a reach of 100 gets an x scale of 2.
    object().scale = {engine::Length(Reach()) / size.x, 1};
}

}  // namespace dunelark
