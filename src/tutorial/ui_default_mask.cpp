#include "tutorial/ui_default_mask.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace dunelark {
namespace {

constexpr float kSmoothSeconds = 0.2f;

}  // namespace

void SpotlightMask::Awake() {
    const engine::Rect rect = target->CanvasRect();
    const Vec2 centre = Centre(rect.Centre());
    diameter = engine::Length(rect.Size()) / 2;
    current = engine::Length(engine::Screen::CanvasSize() / 2.f + Vec2{std::abs(centre.x), std::abs(centre.y)});
    Get<engine::Image>()->hole = engine::Image::Hole{centre, FirstRadius()};
}

void SpotlightMask::ShowRadius(float radius) {
    Get<engine::Image>()->hole->radius = radius;
}

void UIDefaultMask::Update() {
    const float next = engine::SmoothDamp(current, diameter, yVelocity, kSmoothSeconds, engine::Time::Delta());
    if (next < current) ShowRadius(current = next);
}

}  // namespace dunelark
