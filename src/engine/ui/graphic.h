#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;

// A component that is seen.
class Graphic : public Component {
public:
    Color color;  // tints it; white leaves it as it is
    // A promise that it fills the screen: unless it is faded, what lies behind it is not drawn.
    bool hidesAllBehind = false;

    // Draws in the object's own space. A graphic that spans several sorting orders is asked once for each of its
    // `Raises`, the amounts by which they lie above its canvas.
    virtual void Paint(Painter& painter, int raise) = 0;
    // Before any graphic of a frame is painted, each names the pictures that it is about to paint, or that are about to
    // scroll into view, so that a renderer can read new ones side by side.
    virtual void ReadAhead(Painter& /*painter*/, int /*raise*/) {}
    virtual const std::vector<int>& Raises() const;
    virtual Rect LocalBounds() const { return object().LocalRect(); }
    Role role() const final { return Role::Graphic; }
};

}  // namespace engine
