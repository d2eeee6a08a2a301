#pragma once

#include "engine/math.h"

namespace engine {

enum class Align { Left, Centre, Right };

// How a label is set. Sizes are in canvas units.
struct TextStyle {
    float size = 28;
    Color fill{};
    Color outline{0, 0, 0, 1};
    float outlineWidth = 0;
    Align align = Align::Centre;
    bool wrap = false;
    float smallestShare = 0.55f;  // how far it may shrink to fit its box

    constexpr TextStyle Sized(float newSize) const {
        TextStyle style = *this;
        style.outlineWidth *= newSize / size;
        style.size = newSize;
        return style;
    }
    constexpr TextStyle Filled(Color newFill) const {
        TextStyle style = *this;
        style.fill = newFill;
        return style;
    }
    constexpr TextStyle Aligned(Align newAlign) const {
        TextStyle style = *this;
        style.align = newAlign;
        return style;
    }
    constexpr TextStyle Wrapped() const {
        TextStyle style = *this;
        style.wrap = true;
        return style;
    }
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
