#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"

namespace engine {

struct PointerEvent {
    Vec2 position{0};  // a canvas position
    Vec2 delta{0};     // since the last event of a drag
};

// Makes its object's rectangle take taps; pictures alone never do. A press goes to every handler of the one object
// that is drawn on top at that point. Used as it is, it only swallows taps.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Whether a tap here would do anything.
    virtual bool TakesTaps() const { return false; }

    // Drags and the wheel go to the nearest handler that takes them, from the pressed object upwards.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

    virtual bool IsDimmed() const { return false; }
    Role role() const final { return Role::PointerHandler; }
};

using TapBlocker = PointerHandler;

// Pointer events as signals.
class EventTrigger : public PointerHandler {
public:
    Signal<const PointerEvent&> onDown, onUp, onClick;

    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    bool TakesTaps() const override { return true; }
};

}  // namespace engine
