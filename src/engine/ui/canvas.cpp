#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/application.h"
#include "engine/scene/stage.h"
#include "platform/window.h"

namespace engine {

namespace {

std::vector<std::string> sortingLayers{"Default"};
std::vector<std::string> renderLayers{"Default"};
std::vector<Ref<Camera>> cameras;
Ref<CanvasScaler> scaler;
Vec2 laidOutFor{0};  // the window's size when the screen layouts last ran

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

void Canvas::DefineLayers(std::vector<std::string> backToFront) {
    sortingLayers = std::move(backToFront);
}

int Canvas::LayerRank() const {
    const int index = IndexOf(sortingLayers, sortingLayer);
    if (index < 0) Faults::ReportMissing("sorting layer " + sortingLayer);
    return index < 0 ? 0 : index - IndexOf(sortingLayers, "Default");
}

void CanvasScaler::OnEnable() {
    scaler = this;
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    return Screen::ToCanvas(pixels) / kCanvasUnitsPerWorldUnit;
}

void Camera::DefineRenderLayers(std::vector<std::string> names) {
    renderLayers = std::move(names);
}

int Camera::RenderLayer(std::string_view name) {
    return IndexOf(renderLayers, name);
}

unsigned Camera::ShownLayers() {
    unsigned shown = 1;
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->IsRunning()) shown |= camera->cullingMask;
    }
    return shown;
}

void Camera::Awake() {
    std::erase(cameras, Ref<Camera>{});
    cameras.emplace_back(this);
}

namespace Screen {

Vec2 Size() {
    const Vec2 size = Application::Platform().window().SizeInPixels();
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

Rect SafeArea() {
    return Application::Platform().window().SafeArea();
}

Vec2 CanvasSize() {
    return Size() / PixelsPerUnit();
}

float PixelsPerUnit() {
    const Vec2 ratio = Size() / kReferenceSize;
    if (!scaler || !scaler->IsRunning()) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - scaler->matchWidthOrHeight) * std::pow(ratio.y, scaler->matchWidthOrHeight);
}

Transform CanvasToPixels() {
    return Transform::From(Size() / 2.0f, 0, Vec2{1, -1} * PixelsPerUnit());
}

Vec2 ToCanvas(Vec2 pixels) {
    return CanvasToPixels().Inverse() * pixels;
}

void Refresh() {
    Stage::World().size = CanvasSize();
}

void FollowWindow() {
    Refresh();
    // The first frame only notes the size: everything has just been laid out for it as it was enabled.
    const Vec2 before = std::exchange(laidOutFor, Size());
    if (before == laidOutFor || before == Vec2{0}) return;
    for (const Ref<ScreenLayout>& layout : Stage::World().GetAll<ScreenLayout>()) {
        if (layout && layout->IsRunning()) Faults::Guard([&] { layout->LayOut(); });
    }
}

}  // namespace Screen
}  // namespace engine
