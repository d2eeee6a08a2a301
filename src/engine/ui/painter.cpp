/*
 * Carries a graphic's shapes from its own space to screen pixels and on to the renderer. Both
 * kinds of quad become six vertices and pass through Triangles, the one place where the transform
 * and tint are applied. Sees and Nears use the same transform to test rectangles against the
 * screen.
 */
#include "engine/ui/painter.h"

#include <array>

namespace engine {

namespace {

std::array<platform::Vertex, 6> Corners(const Rect& rect, const Rect& uv, Color color) {
    const platform::Vertex topLeft{{rect.min.x, rect.max.y}, color, uv.min};
    const platform::Vertex topRight{rect.max, color, {uv.max.x, uv.min.y}};
    const platform::Vertex bottomLeft{rect.min, color, {uv.min.x, uv.max.y}};
    const platform::Vertex bottomRight{{rect.max.x, rect.min.y}, color, uv.max};
    return {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
}

}  // namespace

// The canvas's origin lies at the centre of the screen, which so gives the screen's size.
Painter::Painter(platform::Renderer& renderer, const Transform& toCanvas, const Transform& canvasToPixels, Color tint)
    : renderer_(renderer),
      toCanvas_(toCanvas),
      toPixels_(canvasToPixels * toCanvas),
      screen_(canvasToPixels.origin * 2.0f),
      tint_(tint) {}

void Painter::Quad(platform::Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    auto corners = Corners(rect, uv, color);
    Triangles(texture, corners);
}

// `placement` acts within the graphic's own space, before the change to pixels.
void Painter::Quad(platform::Texture* texture, const Rect& rect, const Transform& placement, Color color) {
    auto corners = Corners(rect, {{0, 0}, {1, 1}}, color);
    for (platform::Vertex& corner : corners) corner.position = placement * corner.position;
    Triangles(texture, corners);
}

// Overwrites the caller's vertices with pixel positions and tinted colours, so the same span must
// not be passed twice.
void Painter::Triangles(platform::Texture* texture, std::span<platform::Vertex> vertices) {
    for (platform::Vertex& vertex : vertices) {
        vertex.position = toPixels_ * vertex.position;
        vertex.color = vertex.color * tint_;
    }
    renderer_.Draw(texture, vertices);
}

bool Painter::Sees(const Rect& rect) const {
    return !toPixels_.Bounds(rect).Intersection({{0, 0}, screen_}).IsEmpty();
}

bool Painter::Nears(const Rect& rect) const {
    // On a screen 1000 wide, a share of 0.25 reaches from -250 to 1250; with a share of 0 this
    // equals Sees.
    const Vec2 margin = screen_ * nearShare_;
    return !toPixels_.Bounds(rect).Intersection({-margin, screen_ + margin}).IsEmpty();
}

}  // namespace engine
