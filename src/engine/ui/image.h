#pragma once

#include <optional>

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Shows a sprite in its object's rectangle; an object without a size shows it at the sprite's own size.
// A sprite with slices stretches only between them.
class Image : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromBottom, Clockwise, Tiled };
    struct Hole {
        Vec2 centre;  // a canvas position
        float radius;
    };

    explicit Image(Sprite picture = {}) : sprite(std::move(picture)) {}

    Sprite sprite;
    bool preserveAspect = false;
    Fill fill = Fill::Whole;
    float fillAmount = 1;
    // With a hole the image is plain colour around a soft-edged circle.
    std::optional<Hole> hole;

    void SetNativeSize() { object().size = sprite.Size(); }

    void Paint(Painter& painter, int raise) override;
    void ReadAhead(Painter& painter, int raise) override;
    Rect LocalBounds() const override;
};

}  // namespace engine
