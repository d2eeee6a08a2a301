/*
 * Chooses from the screen's size whether a canvas scales by width or by height, and turns a press
 * into a walk node.
 */
#include "core/canvas_adapters.h"

#include "engine/ui/canvas.h"
#include "kitchen/map.h"

namespace dunelark {

namespace {
constexpr float kMatchWidth = 0, kMatchHeight = 1;
constexpr int kWidthStep = 640;
}  // namespace

void ScreenAudoChange::Adaptive() {
    oldscreen = engine::Screen::Size();
    // A screen wider in shape than the reference is short of height, so height is matched; an
    // equal shape goes by width.
    const bool wider = oldscreen.x / oldscreen.y > engine::kReferenceSize.x / engine::kReferenceSize.y;
    Get<engine::CanvasScaler>()->matchWidthOrHeight = wider ? kMatchHeight : kMatchWidth;
}

void ScreenAudoChange::Update() {
    if (engine::Screen::Size() != oldscreen) Adaptive();
}

void ControlCanvas::Start() {
    // 1280 divides evenly and goes by width; 1366 leaves 86 and goes by height.
    const bool fitsWidth = int(engine::Screen::Size().x) % kWidthStep == 0;
    Get<engine::CanvasScaler>()->matchWidthOrHeight = fitsWidth ? kMatchWidth : kMatchHeight;
}

void InputController::GetPositionTouchLocal(const engine::PointerEvent& data) {
    LocalCusor = MyCanvas->ToCanvas().Inverse() * data.position;
}

std::optional<int> InputController::ConvertPositionCanvasToPostionNode() const {
    return Map::Instance()->NodeAt(LocalCusor);
}

}  // namespace dunelark
