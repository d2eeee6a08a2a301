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

    // How far beyond each edge of the screen Nears() reaches for what the player drags, as a share of the screen's
    // size: a dozen frames of a quick drag, time enough to read what is about to come into view.
    static constexpr float kNearShare = 0.25f;

    // Whether any of a rectangle is on the screen. What is not need not even be loaded.
    bool Sees(const Rect& rect) const;
    // Whether any of it lies on the screen, or, where it scrolls, so near it that it may come into view within a few
    // frames.
    bool Nears(const Rect& rect) const;
    void SetScrolls(bool scrolls) { nearShare_ = scrolls ? kNearShare : 0; }
    // Lets the renderer read a picture before it is drawn.
    void ReadAhead(platform::Texture* texture) { renderer_.ReadAhead(texture); }
    const Transform& ToCanvas() const { return toCanvas_; }
    const Transform& ToPixels() const { return toPixels_; }
    platform::Renderer& Renderer() const { return renderer_; }

private:
    platform::Renderer& renderer_;
    Transform toCanvas_, toPixels_;
    Vec2 screen_;
    Color tint_;
    float nearShare_ = 0;
};

}  // namespace engine
