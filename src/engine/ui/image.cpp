/*
 * Turns an Image into textured triangles in its object's own space and hands them to the Painter.
 * Image::Paint picks one way of drawing: a hole first, then a backdrop of tiles, then the fill
 * modes, with a single quad for the plainest case. LocalBounds supplies the rectangle to all but
 * the hole. ReadAhead uses the same rectangle and the same CellOf as painting does, so the
 * pictures it names are those that will be drawn there.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/painter.h"

namespace engine {

namespace {

using platform::Texture;
using platform::Vertex;

// Where a sprite is cut along one axis: the four edges on the screen, and the same in the picture, from 0 to 1.
struct Cuts {
    std::array<float, 4> at, share;

    // From 0 to 100 with borders 10 and 20, a picture 50 long and a scale of 1, `at` is 0, 10, 80,
    // 100 and `share` is 0, 0.2, 0.6, 1. The scale touches only the screen side.
    Cuts(float from, float to, float nearBorder, float farBorder, float length, float borderScale)
        : at{from, from + nearBorder * borderScale, to - farBorder * borderScale, to},
          share{0, nearBorder / length, 1 - farBorder / length, 1} {}

    // Shortens the axis without squeezing the picture. With the cuts 0, 10, 80, 100 and an amount
    // of 0.5, the end is 50: the last two cuts move to 50, and the share at the third becomes 4/7
    // of the way from 0.2 to 0.6, about 0.43. It goes from the far end down because each step
    // needs the cut before it unmoved.
    void EndAt(float amount) {
        const float end = Lerp(at[0], at[3], amount);
        for (std::size_t i = 3; i > 0 && at[i] > end; --i) {
            if (at[i - 1] < end) share[i] = Lerp(share[i - 1], share[i], (end - at[i - 1]) / (at[i] - at[i - 1]));
            at[i] = end;
        }
    }
};

// Corners keep their shape: they shrink together when they would overlap, and a picture that is sliced one way only
// scales them with its other side.
float BorderScale(const Sprite& sprite, Vec2 size) {
    const Sprite::Border border = sprite.Slices();
    const Vec2 borders{border.left + border.right, border.top + border.bottom};
    // A 30 by 10 sprite with side borders of 10 each, shown at 200 by 20, gets 20 / 10 = 2, so its
    // ends are 20 wide. At 30 by 20 the borders' limit of 30 / 20 = 1.5 wins, and the ends just
    // meet.
    float scale = 1;
    if (borders.y == 0) scale = size.y / sprite.Size().y;
    if (borders.x == 0) scale = size.x / sprite.Size().x;
    if (borders.x > 0) scale = std::min(scale, size.x / borders.x);
    if (borders.y > 0) scale = std::min(scale, size.y / borders.y);
    return scale;
}

void PaintSliced(Painter& painter, const Image& image, const Rect& rect) {
    const Sprite::Border border = image.sprite.Slices();
    const float scale = BorderScale(image.sprite, rect.Size());
    Cuts x(rect.min.x, rect.max.x, border.left, border.right, image.sprite.Size().x, scale);
    Cuts y(rect.min.y, rect.max.y, border.bottom, border.top, image.sprite.Size().y, scale);
    // The rectangle is sliced at its full size first and cut afterwards, so the corners do not
    // change shape as the fill grows.
    if (image.fill != Image::Fill::Whole)
        (image.fill == Image::Fill::FromLeft ? x : y).EndAt(std::clamp(image.fillAmount, 0.0f, 1.0f));
    Texture* texture = image.sprite.Texture();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            // Sides without a border and parts beyond the fill leave cells of no size. Rows count
            // upwards while texture coordinates run down, hence the 1 - share and the swapped
            // rows.
            if (!cell.IsEmpty())
                painter.Quad(texture, cell,
                             {{x.share[column], 1 - y.share[row + 1]}, {x.share[column + 1], 1 - y.share[row]}});
        }
    }
}

// A fan from the centre, starting at twelve o'clock, an eighth of the turn to a triangle.
void PaintClockwise(Painter& painter, Texture* texture, const Rect& rect, float amount) {
    // Offsets run from -1 to 1 with y up: {-1, 1} is the top left corner and maps to texture
    // position {0, 0}.
    const auto vertex = [&](Vec2 offset) {
        return Vertex{rect.Centre() + offset * rect.Size() / 2.0f, {}, Vec2{1 + offset.x, 1 - offset.y} / 2.0f};
    };
    // Dividing by the longer component pushes the direction out from the circle to the rectangle's
    // edge; 45 degrees lands on the corner. Steps of 45 therefore never cut across a corner.
    const auto edge = [&](float degrees) {
        const Vec2 direction{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float end = 360 * std::min(amount, 1.0f);
    // An amount of 0.3 ends at 108 degrees: two full eighths, then a sliver from 90 to 108. Zero
    // or less draws nothing.
    for (int eighth = 0; 45 * static_cast<float>(eighth) < end; ++eighth) {
        const float from = 45 * static_cast<float>(eighth);
        std::array triangle{vertex({0, 0}), edge(from), edge(std::min(from + 45, end))};
        painter.Triangles(texture, triangle);
    }
}

void PaintTiled(Painter& painter, const Sprite& sprite, const Rect& rect) {
    const Vec2 tile = sprite.Size();
    // Rounded up so that a part tile fills the rest: a width of 250 with tiles of 100 takes 3
    // columns, the last cut to 50 and showing the left half of the picture.
    const int columns = static_cast<int>(std::ceil(rect.Size().x / tile.x));
    const int rows = static_cast<int>(std::ceil(rect.Size().y / tile.y));
    for (int i = 0; i < columns * rows; ++i) {
        // Tiles are laid from the top left; the extra -1 is there because `corner` is a tile's
        // bottom left.
        const Vec2 corner = Vec2{rect.min.x, rect.max.y} + tile * Vec2{i % columns, -(i / columns) - 1};
        const Rect cell = Rect{corner, corner + tile}.Intersection(rect);
        if (painter.Sees(cell)) painter.Quad(sprite.Texture(), cell, {{0, 0}, cell.Size() / tile});
    }
}

// Where a tile lies in its backdrop's rectangle. A tile's place is given from the backdrop's top left.
Rect CellOf(const Rect& rect, const Rect& place) {
    // `down` is flipped because local y points up: a place from {0, 0} to {0.5, 0.5} is the upper
    // left quarter.
    const auto at = [&](float across, float down) { return rect.min + rect.Size() * Vec2{across, 1 - down}; };
    return {at(place.min.x, place.max.y), at(place.max.x, place.min.y)};
}

// Only the tiles on the screen are ever read.
void PaintBackdrop(Painter& painter, const Sprite& sprite, const Rect& rect) {
    for (const auto& [picture, place, uv] : sprite.Tiles()) {
        const Rect cell = CellOf(rect, place);
        // Sees comes first, so a tile off the screen is never asked for its texture.
        if (painter.Sees(cell) && picture.Texture()) painter.Quad(picture.Texture(), cell, uv);
    }
}

// Two rings: one that fades in from the circle's edge, and one that reaches past every corner of the screen.
void PaintAroundHole(Painter& painter, const Image::Hole& hole) {
    constexpr int kSegments = 64;
    constexpr float kSoftEdge = 14, kFarAway = 6000;
    // The hole is given on the canvas but the painter expects local positions. Going back through
    // the inverse keeps the circle's place and size whatever the object's own transform.
    const Transform fromCanvas = painter.ToCanvas().Inverse();
    const auto vertex = [&](int segment, float radius, float alpha) {
        // The remainder brings the last segment back to exactly the first angle, which closes the
        // ring without a seam.
        const float angle = 360 * kRadiansPerDegree * static_cast<float>(segment % kSegments) / kSegments;
        return Vertex{fromCanvas * (hole.centre + Vec2{std::cos(angle), std::sin(angle)} * radius),
                      Color{}.WithAlpha(alpha),
                      {0, 0}};
    };
    std::vector<Vertex> vertices;
    const auto ring = [&](float inner, float innerAlpha, float outer) {
        for (int i = 0; i < kSegments; ++i) {
            const Vertex a = vertex(i, inner, innerAlpha), b = vertex(i + 1, inner, innerAlpha);
            const Vertex c = vertex(i + 1, outer, 1), d = vertex(i, outer, 1);
            vertices.insert(vertices.end(), {a, b, c, a, c, d});
        }
    };
    // A radius of 100 is clear up to 100, fades in until 114 and is solid from there on. Both
    // rings have full alpha where they meet.
    ring(hole.radius, 0, hole.radius + kSoftEdge);
    ring(hole.radius + kSoftEdge, 1, kFarAway);
    painter.Triangles(nullptr, vertices);
}

}  // namespace

Rect Image::LocalBounds() const {
    const Rect rect = object().LocalRect();
    if (!sprite && !hole) return {};
    const Vec2 native = sprite.Size();
    // Without a size the sprite is laid around the pivot: 100 by 40 with pivot {0.5, 0} spans
    // {-50, 0} to {50, 40}.
    if (rect.Size() == Vec2{0}) return {-native * object().pivot, native * (1.0f - object().pivot)};
    if (!preserveAspect || !sprite) return rect;
    // The smaller ratio makes it fit: a 50 by 50 sprite in 200 by 100 is scaled by 2 and centred
    // as 100 by 100.
    const Vec2 half = native * std::min(rect.Size().x / native.x, rect.Size().y / native.y) / 2.0f;
    return {rect.Centre() - half, rect.Centre() + half};
}

void Image::ReadAhead(Painter& painter, int /*raise*/) {
    const Rect rect = LocalBounds();
    if (hole || rect.IsEmpty() || !painter.Nears(rect)) return;
    for (const auto& [picture, place, uv] : sprite.Tiles()) {
        if (painter.Nears(CellOf(rect, place))) painter.ReadAhead(picture.Texture());
    }
    if (sprite.Tiles().empty()) painter.ReadAhead(sprite.Texture());
}

void Image::Paint(Painter& painter, int /*raise*/) {
    if (hole) return PaintAroundHole(painter, *hole);
    const Rect rect = LocalBounds();
    if (rect.IsEmpty() || !painter.Sees(rect)) return;
    if (!sprite.Tiles().empty()) return PaintBackdrop(painter, sprite, rect);
    Texture* texture = sprite.Texture();
    // Only the solid sprite may be drawn with a null texture. Any other without one is skipped, or
    // it would show as a plain block.
    if (!texture && sprite != Sprite::Solid()) return;

    if (fill == Fill::Clockwise) return PaintClockwise(painter, texture, rect, fillAmount);
    if (fill == Fill::Tiled) return PaintTiled(painter, sprite, rect);
    // A partial fill without slices still goes to PaintSliced, where zero borders leave just the
    // middle cell.
    if (fill == Fill::Whole && sprite.Slices() == Sprite::Border{}) return painter.Quad(texture, rect);
    PaintSliced(painter, *this, rect);
}

}  // namespace engine
