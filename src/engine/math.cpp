/*
 * Does the 2D arithmetic for moving and placing things: a spring that eases a number, and
 * transforms kept as two axes and an origin. From builds a transform, the product chains two with
 * the inner one applied first, and Inverse asks IsFlat before it divides by the determinant.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Determinant(const Transform& t) {
    return t.xAxis.x * t.yAxis.y - t.xAxis.y * t.yAxis.x;
}

}  // namespace

float Length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

// The spring's closed solution, so a long step is as exact as several short ones; smoothTime must
// not be zero. From 0 at rest towards 10, with smoothTime 1 and deltaTime 0.5, push is -10,
// velocity becomes about 7.36 and the result is about 2.64.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / smoothTime;
    const float offset = current - target;
    const float decay = std::exp(-stiffness * deltaTime);
    const float push = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * push) * decay;
    return target + (offset + push) * decay;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 centre = *this * rect.Centre();
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values find the farthest corner: a 2 by 2 square turned by 45 degrees reaches about
    // 1.41 each way.
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {centre - reach, centre + reach};
}

bool Transform::IsFlat() const {
    return std::abs(Determinant(*this)) < 1e-9f;
}

Transform Transform::Inverse() const {
    if (IsFlat()) return {Vec2{0}, Vec2{0}, Vec2{0}};
    const float determinant = Determinant(*this);
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The inverse's own origin is still zero here, so the product applies its axes alone.
    inverse.origin = -(inverse * origin);
    return inverse;
}

}  // namespace engine
