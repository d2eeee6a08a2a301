#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// Guide lines for whoever lays a scene out. It only works them out: nothing is drawn in play.
class DrawGizmoGrid : public engine::Component {
public:
    struct Line {
        glm::vec3 from, to;  // in the object's own space
        Color color;
    };

    float gridScale = 1;
    int minX = -15, minY = -15, maxX = 15, maxY = 15;
    glm::vec3 gridOffset{0};
    bool topDownGrid = true;
    int gizmoMajorLines = 5;
    Color gizmoLineColor{0.4f, 0.4f, 0.3f, 1};

    // Moves its object to the origin, and names it if it has no name.
    void Reset();
    std::vector<Line> Lines() const;

private:
    glm::vec3 Point(int a, int b) const;
    Color ColorOf(int line) const;
};

}  // namespace dunelark
