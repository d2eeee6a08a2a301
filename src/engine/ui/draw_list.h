#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Graphic;
class PointerHandler;

// Everything on the screen that is seen or takes taps, from back to front. Good for the current call only.
class DrawList {
public:
    struct Item {
        Object* object;
        Graphic* graphic;  // null for an area that takes taps
        Transform toCanvas;
        Color tint;  // from the objects above it
        std::optional<Rect> clip;
        bool interactive;
        bool scrolls;  // the player drags it about
        int layer, order, raise;

        Rect CanvasBounds() const;
    };
    enum class Content { Graphics, TapAreas, Both };

    explicit DrawList(Content content = Content::Both);

    const std::vector<Item>& Items() const { return items_; }
    // The tap area on top at a canvas position, or null.
    const Item* HitTest(Vec2 point) const;
    void Paint() const;

private:
    void Collect(Object& object, Item inherited, const Rect& parentRect);
    void AddItemsOf(const Object& object, Item item);

    Content content_;
    unsigned shownLayers_;
    std::vector<Item> items_;
};

}  // namespace engine
