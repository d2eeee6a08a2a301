/*
 * Moves the content in answer to drags, the wheel and leftover speed, keeping it within its edges.
 * Every move goes through MoveContentTo, which clamps to Travel. Drag events move the content at
 * once and add up their steps; LateUpdate turns these into a speed, and lets the content glide on
 * it once the drag has ended.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace engine {

namespace {

constexpr float kFriction = 3.5f;   // the speed falls by e to this power each second
constexpr float kRestingSpeed = 8;  // canvas units a second
constexpr float kUnitsPerNotch = 140;

}  // namespace

// The local positions that the content can take without showing what lies past its edges.
Rect ScrollView::Travel() const {
    const Rect view = object().LocalRect();
    const Rect extent = Transform::From({0, 0}, 0, content->scale).Bounds(content->LocalRect());
    // A view from 0 to 100 over content from 0 to 300 gives positions from -200 to 0.
    Rect travel{view.max - extent.max, view.min - extent.min};
    // Content that is smaller than the view rests against its left and top.
    travel.min.x = std::min(travel.min.x, travel.max.x);
    // Content 60 high in a view of 100 gives 40 and 0, the wrong way round; both become 40, which
    // puts its top at 100. It also keeps min at or below max, as std::clamp requires.
    travel.max.y = std::max(travel.min.y, travel.max.y);
    return travel;
}

void ScrollView::MoveContentTo(Vec2 localPosition) {
    const Rect travel = Travel();
    Vec2 position = content->LocalPosition();
    if (horizontal) position.x = std::clamp(localPosition.x, travel.min.x, travel.max.x);
    if (vertical) position.y = std::clamp(localPosition.y, travel.min.y, travel.max.y);
    content->SetLocalPosition(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 moved = travel.max - content->LocalPosition(), span = travel.Size();
    // With nowhere to scroll it reports left and top, where small content rests.
    return {span.x > 0 ? moved.x / span.x : 0, span.y > 0 ? moved.y / span.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect travel = Travel();
    StopMovement();
    movedByPlayer_ = false;
    MoveContentTo(travel.max - travel.Size() * position);
}

void ScrollView::CentreOn(Vec2 contentPoint) {
    StopMovement();
    movedByPlayer_ = false;
    MoveContentTo(object().LocalRect().Centre() - contentPoint * content->scale);
}

void ScrollView::KeepMiddleThrough(const std::function<void()>& change) {
    // Kept in the content's own units, so it still names the same spot after a rescale.
    const Vec2 middle = (object().LocalRect().Centre() - content->LocalPosition()) / content->scale;
    const bool byPlayer = movedByPlayer_;
    change();
    CentreOn(middle);
    // CentreOn clears the flag, but this move is not a fresh placement, so the earlier answer is
    // put back.
    movedByPlayer_ = byPlayer;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Transform fromCanvas = object().ToCanvas().Inverse();
    // Subtracting two mapped points cancels the transform's offset and leaves only its turn and
    // scale.
    const Vec2 step = fromCanvas * event.position - fromCanvas * (event.position - event.delta);
    dragging_ = movedByPlayer_ = true;
    draggedThisFrame_ += step;
    MoveContentTo(content->LocalPosition() + step);
}

void ScrollView::OnWheel(float notches) {
    movedByPlayer_ = true;
    // Speed that decays at kFriction covers speed / kFriction in total, so the factor makes a
    // notch travel roughly kUnitsPerNotch.
    velocity_ += (vertical ? Vec2{0, -1} : Vec2{1, 0}) * notches * kUnitsPerNotch * kFriction;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2{0});
    if (seconds <= 0) return;
    if (dragging_) {
        // At 60 frames a second this goes a third of the way to the latest speed. Holding still
        // before letting go thus bleeds off the fling.
        velocity_ = Lerp(velocity_, dragged / seconds, std::min(seconds * 20, 1.0f));
    } else if (Length(velocity_) > kRestingSpeed) {
        MoveContentTo(content->LocalPosition() + velocity_ * seconds);
        velocity_ *= std::exp(-kFriction * seconds);
    }
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

}  // namespace engine
