/*
 * Darkens the screen around a circular hole on a target: Awake measures the target and opens the
 * hole, and UIDefaultMask's Update then shrinks it until it fits.
 */
#include "tutorial/ui_default_mask.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace dunelark {
namespace {

constexpr float kSmoothSeconds = 0.2f;

}  // namespace

Vec2 SpotlightMask::Measure() {
    const engine::Rect rect = target->CanvasRect();
    // A 60 by 80 target gives 50.
    diameter = engine::Length(rect.Size()) / 2;
    return Centre(rect.Centre());
}

void SpotlightMask::Awake() {
    const Vec2 centre = Measure();
    // The distance from the hole to the farthest corner, so that a circle this large leaves
    // nothing dark.
    current = engine::Length(engine::Screen::CanvasSize() / 2.f + Vec2{std::abs(centre.x), std::abs(centre.y)});
    Get<engine::Image>()->hole = engine::Image::Hole{centre, FirstRadius()};
}

void SpotlightMask::Refit() {
    const Vec2 centre = Measure();
    current = diameter;
    Get<engine::Image>()->hole = engine::Image::Hole{centre, FirstRadius()};
}

void SpotlightMask::ShowRadius(float radius) {
    Get<engine::Image>()->hole->radius = radius;
}

void UIDefaultMask::Update() {
    const float next = engine::SmoothDamp(current, diameter, yVelocity, kSmoothSeconds, engine::Time::Delta());
    // The circle only shrinks: a step that would not make it smaller is dropped.
    if (next < current) ShowRadius(current = next);
}

}  // namespace dunelark
