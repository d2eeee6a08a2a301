/*
 * Turns window events into calls on the pointer handlers of the objects under each finger, and
 * keeps the frame's keys and typed text for polling. A press remembers its target and the nearest
 * handler that takes drags; moving far enough turns it into a drag, after which it can no longer
 * click. BeginFrame must run before the frame's events, as it clears what the last frame gathered.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "platform/window.h"

namespace engine::Input {

namespace {

using Kind = platform::Event::Kind;

// A finger that moves less than this, in canvas units, is still tapping.
constexpr float kDragThreshold = 14;

struct Press {
    Ref<Object> target;
    Ref<PointerHandler> dragTaker;
    Vec2 last{0};
    bool dragging = false;
};

std::map<int, Press> presses;
std::vector<std::string> keysDown;
std::string typed;
Vec2 pointerPixels{0};
bool wentDown = false;
bool multiTouch = true;

Ref<Object> TargetAt(Vec2 point) {
    // An area that is not interactive still blocks what lies beneath it, as just the top hit is
    // asked.
    const DrawList areas(DrawList::Content::TapAreas);
    const DrawList::Item* hit = areas.HitTest(point);
    return hit && hit->interactive ? hit->object : nullptr;
}

// Searches from the object up through its parents, so a button inside a list still lets the list
// be dragged.
Ref<PointerHandler> DragTakerOf(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        for (const Ref<PointerHandler>& handler : object->GetEach<PointerHandler>()) {
            if (handler->IsRunning() && handler->TakesDrags()) return handler;
        }
    }
    return {};
}

void Send(const Ref<Object>& target, void (PointerHandler::*moment)(const PointerEvent&), Vec2 point) {
    if (!target) return;
    for (const Ref<PointerHandler>& handler : target->GetEach<PointerHandler>()) {
        if (handler->IsRunning()) Faults::Guard([&] { ((*handler).*moment)({point}); });
    }
}

void PressDown(int pointer, Vec2 point) {
    if (presses.contains(pointer) || (!multiTouch && !presses.empty())) return;
    const Ref<Object> target = TargetAt(point);
    const Ref<PointerHandler> dragTaker = DragTakerOf(target);
    // Stored before the handlers hear of it, so that one which cancels presses finds this one too.
    presses[pointer] = {target, dragTaker, point};
    Send(target, &PointerHandler::OnPointerDown, point);
}

void MovePress(Press& press, Vec2 point) {
    if (!press.dragTaker || !press.dragTaker->IsRunning()) return;
    if (!press.dragging) {
        // last stays at the place of the press until a drag begins, so small moves add up: pressed
        // at 0, a move to 10 does nothing, and one to 20 starts a drag of 20.
        if (Distance(press.last, point) < kDragThreshold) return;
        press.dragging = true;
        // The target is released and forgotten, so lifting the finger later brings no second
        // release and no click.
        Send(std::exchange(press.target, nullptr), &PointerHandler::OnPointerUp, point);
    }
    Faults::Guard([&] { press.dragTaker->OnDrag({point, point - press.last}); });
    press.last = point;
}

void EndPress(const Press& press, Vec2 point) {
    Send(press.target, &PointerHandler::OnPointerUp, point);
    if (press.dragging && press.dragTaker) Faults::Guard([&] { press.dragTaker->OnDragEnd({point}); });
}

// A button that shrinks under the finger must not slip out from under it, so a finger that has stayed where it
// pressed counts as on the button, unless something else has covered that place.
bool IsStillOn(const Press& press, Vec2 point) {
    if (!press.target || !press.target->IsActive()) return false;
    const DrawList areas(DrawList::Content::TapAreas);
    const DrawList::Item* hit = areas.HitTest(point);
    if (hit && hit->object == press.target.Get()) return hit->interactive;
    const auto own = std::ranges::find(areas.Items(), press.target.Get(), &DrawList::Item::object);
    // A hit earlier in the list lies under the button and does not cover it.
    const bool uncovered = own != areas.Items().end() && own->interactive && (!hit || hit < &*own);
    return uncovered && Distance(press.last, point) < kDragThreshold;
}

void Release(int pointer, Vec2 point) {
    // Taken out before handlers run, so that a CancelPresses from one of them cannot end it twice.
    const auto entry = presses.extract(pointer);
    if (!entry) return;
    // Judged before the release is sent, since its handler may move or hide the button.
    const bool clicked = IsStillOn(entry.mapped(), point);
    EndPress(entry.mapped(), point);
    if (clicked) Send(entry.mapped().target, &PointerHandler::OnPointerClick, point);
}

}  // namespace

bool PointerWentDown() {
    return wentDown;
}

bool PointerIsDown() {
    return presses.contains(0);
}

Vec2 PointerPixels() {
    return pointerPixels;
}

bool KeyWentDown(std::string_view name) {
    return std::ranges::find(keysDown, name) != keysDown.end();
}

const std::string& TypedText() {
    return typed;
}

void SetMultiTouch(bool enabled) {
    multiTouch = enabled;
}

void BeginFrame() {
    wentDown = false;
    keysDown.clear();
    typed.clear();
}

void Handle(const platform::Event& event) {
    const Vec2 point = Screen::ToCanvas(event.position);
    const bool isPointer =
        event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp;
    if (isPointer && event.pointer == 0) pointerPixels = event.position;
    switch (event.kind) {
        case Kind::PointerDown:
            wentDown |= event.pointer == 0;
            PressDown(event.pointer, point);
            break;
        case Kind::PointerMove:
            // A move without a press, as from a hovering mouse or an ignored second finger, is
            // dropped.
            if (presses.contains(event.pointer)) MovePress(presses[event.pointer], point);
            break;
        case Kind::PointerUp: Release(event.pointer, point); break;
        case Kind::Wheel:
            if (const Ref<PointerHandler> taker = DragTakerOf(TargetAt(point)))
                Faults::Guard([&] { taker->OnWheel(event.wheel); });
            break;
        case Kind::Key: keysDown.push_back(event.text); break;
        case Kind::Text: typed += event.text; break;
        default: break;
    }
}

void CancelPresses() {
    // Emptied first, so handlers see no presses; a target still held gets its release, but no
    // click.
    for (const auto& [pointer, press] : std::exchange(presses, {})) EndPress(press, press.last);
}

}  // namespace engine::Input
