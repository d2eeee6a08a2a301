/*
 * Works out the lines of a guide grid from the component's ranges, scale and offset, and colours
 * each by its number.
 */
#include "kitchen/draw_gizmo_grid.h"

namespace dunelark {

void DrawGizmoGrid::Reset() {
    if (object().name.empty()) object().name = "~~ GIZMO GRID ~~";
    object().SetWorldPosition({0, 0});
}

// Both ends are included, so -15 to 15 gives 31 lines each way.
std::vector<DrawGizmoGrid::Line> DrawGizmoGrid::Lines() const {
    std::vector<Line> lines;
    for (int x = minX; x <= maxX; ++x) lines.push_back({Point(x, minY), Point(x, maxY), ColorOf(x)});
    for (int y = minY; y <= maxY; ++y) lines.push_back({Point(minX, y), Point(maxX, y), ColorOf(y)});
    return lines;
}

glm::vec3 DrawGizmoGrid::Point(int a, int b) const {
    return gridOffset + gridScale * (topDownGrid ? glm::vec3(a, 0, b) : glm::vec3(a, b, 0));
}

Color DrawGizmoGrid::ColorOf(int line) const {
    const Color& major = gizmoLineColor;
    // Zero comes first because it would also pass as a major line. A channel of 0.4 becomes 0.55.
    if (line == 0) {
        const auto lighter = [](float channel) { return engine::Lerp(1.f, channel, 0.75f); };
        return {lighter(major.r), lighter(major.g), lighter(major.b), lighter(major.a)};
    }
    // The zero test must precede the remainder, which can't divide by zero.
    return gizmoMajorLines != 0 && line % gizmoMajorLines == 0 ? major : major.WithAlpha(major.a / 4);
}

}  // namespace dunelark
