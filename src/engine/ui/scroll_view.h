#pragma once

#include <functional>

#include "engine/input/pointer.h"

namespace engine {

// Lets the player drag, fling and wheel a larger `content` child behind this object's rectangle.
// Add a Clip beside it to hide what lies outside.
class ScrollView : public PointerHandler {
public:
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;

    // 0 shows the content's left or bottom edge, 1 its right or top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Brings a point of the content's own space as near to the middle as its edges allow.
    void CentreOn(Vec2 contentPoint);
    void StopMovement() { velocity_ = Vec2{0}; }
    // Keeps what lies in the middle of the view there, as near as the edges allow, while `change` resizes or
    // rescales the view or the content.
    void KeepMiddleThrough(const std::function<void()>& change);
    // Whether the player has dragged or wheeled the content since the code last placed it.
    bool MovedByPlayer() const { return movedByPlayer_; }

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(float notches) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Rect Travel() const;
    void MoveContentTo(Vec2 localPosition);

    Vec2 velocity_{0};
    Vec2 draggedThisFrame_{0};
    bool dragging_ = false;
    bool movedByPlayer_ = false;
};

}  // namespace engine
