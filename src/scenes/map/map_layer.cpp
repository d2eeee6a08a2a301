#include "scenes/map/map_layer.h"

#include <algorithm>

#include "engine/ui/canvas.h"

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
    const Vec2 corner = engine::Screen::CanvasSize() / 2.0f;
    const engine::Rect seen = object().ToCanvas().Inverse().Bounds({-corner, corner});
    const std::size_t first = StretchOf(seen.min.x - reach_), last = StretchOf(seen.max.x + reach_);
    for (std::size_t i = 0; i < stretches_.size(); ++i) stretches_[i]->SetActive(i >= first && i <= last);
}

}  // namespace dunelark
