#include "scenes/map/map_layer.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace dunelark {

namespace {

constexpr float kStretchWidth = 320;

std::size_t StretchOf(float x) {
    return static_cast<std::size_t>(std::max(x, 0.0f) / kStretchWidth);
}

}  // namespace

Object& MapLayer::StretchAt(Vec2 place) {
    while (stretches_.size() <= StretchOf(place.x)) stretches_.emplace_back(object().AddChild("stretch"));
    return *stretches_[StretchOf(place.x)];
}

void MapLayer::LateUpdate() {
    // What is about to scroll into view is active too, so that its pictures are read ahead.
    const Vec2 corner = engine::Screen::CanvasSize() * (0.5f + engine::Painter::kNearShare);
    const engine::Rect seen = object().ToCanvas().Inverse().Bounds({-corner, corner});
    const std::size_t first = StretchOf(seen.min.x - reach_), last = StretchOf(seen.max.x + reach_);
    for (std::size_t i = 0; i < stretches_.size(); ++i) stretches_[i]->SetActive(i >= first && i <= last);
}

}  // namespace dunelark
