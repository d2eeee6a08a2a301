#pragma once

#include "platform/geometry.h"

namespace engine {

using platform::Color;
using platform::Rect;
using platform::Vec2;

// Screens are laid out in canvas units: origin at the centre, y up, this size on a 16:9 screen.
inline constexpr Vec2 kReferenceSize{1280, 720};
inline constexpr float kCanvasUnitsPerWorldUnit = 72;
inline constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

float Length(Vec2 v);
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

// Moves `current` towards `target` like a critically damped spring.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Takes points from one space to another: scale, then rotation, then translation.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1});

    Vec2 operator*(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Transform operator*(const Transform& inner) const;
    // The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const;
    // A transform that flattens everything cannot be undone: its inverse takes every point to the origin.
    Transform Inverse() const;
    bool IsFlat() const;
};

}  // namespace engine
