/*
 * Plain value types for positions, rectangles and colours, with the small sums done on them.
 */
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace platform {

using Vec2 = glm::vec2;

// An upright rectangle, from its smallest corner to its largest.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Edges count as inside, so even a rectangle of no width, which IsEmpty reports as empty,
    // contains the points on its line.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that lie apart give a min beyond the max, which IsEmpty recognises: x from 0 to 1
    // against 2 to 3 gives min 2, max 1.
    Rect Intersection(const Rect& other) const {
        return {{min.x > other.min.x ? min.x : other.min.x, min.y > other.min.y ? min.y : other.min.y},
                {max.x < other.max.x ? max.x : other.max.x, max.y < other.max.y ? max.y : other.max.y}};
    }
    bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Hex(0xFF8000) gives red 1, green 128/255 and blue 0; bits above the lowest 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace platform
