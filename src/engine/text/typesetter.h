#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "platform/renderer.h"

namespace engine {

// A text shaped, broken into lines and shrunk to fit a box around the origin. A side of 0 sets no limit. A wrapped
// text keeps its phrases whole where it can: Thai and Korean break at spaces, Japanese and Chinese between phrases.
class TypesetText {
public:
    TypesetText(const std::string& text, const TextStyle& style, Vec2 box, float pixelsPerUnit);
    ~TypesetText();

    bool Overflows() const;
    // The font size it is set at, in canvas units: the style's own, or less where it had to shrink.
    float Size() const;
    // Its lines, as broken.
    std::vector<std::string> Lines() const;
    // What it covers, in canvas units; Render gives exactly this area.
    Rect Bounds() const;
    platform::Bitmap Render() const;

private:
    struct Layout;
    std::unique_ptr<Layout> layout_;
};

}  // namespace engine
