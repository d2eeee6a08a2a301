#pragma once

#include <span>

#include "engine/math.h"
#include "platform/renderer.h"

namespace engine {

// What a graphic draws with. Positions are in the graphic's own space.
class Painter {
public:
    Painter(platform::Renderer& renderer, const Transform& toCanvas, const Transform& canvasToPixels, Color tint);

    // `uv` runs from the texture's top left.
    void Quad(platform::Texture* texture, const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}, Color color = {});
    void Quad(platform::Texture* texture, const Rect& rect, const Transform& placement, Color color);
    void Triangles(platform::Texture* texture, std::span<platform::Vertex> vertices);

    // Whether any of a rectangle is on the screen. What is not need not even be loaded.
    bool Sees(const Rect& rect) const;
    const Transform& ToCanvas() const { return toCanvas_; }
    const Transform& ToPixels() const { return toPixels_; }
    platform::Renderer& Renderer() const { return renderer_; }

private:
    platform::Renderer& renderer_;
    Transform toCanvas_, toPixels_;
    Vec2 screen_;
    Color tint_;
};

}  // namespace engine
