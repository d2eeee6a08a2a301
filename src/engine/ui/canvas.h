#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Takes its object and the children out of their parent's turn: they are drawn, and tapped, by sorting layer, then
// by order, then by their place in the tree.
class Canvas : public Component {
public:
    explicit Canvas(std::string_view layer = "Default", int order = 0) : sortingLayer(layer), sortingOrder(order) {}

    std::string sortingLayer;
    int sortingOrder;

    // Names the layers from back to front. An unknown name sorts as "Default", and counts as missing.
    static void DefineLayers(std::vector<std::string> backToFront);
    int LayerRank() const;
    Role role() const final { return Role::Canvas; }
};

// Decides how the reference size meets a screen of another shape. Without one, all of it is always in view.
class CanvasScaler : public Component {
public:
    float matchWidthOrHeight = 0;  // 0 keeps the width at 1280, 1 the height at 720

protected:
    void OnEnable() override;
};

// Lays things out for the screen: as its object is enabled, and again, before anything updates, in the first frame
// after the window takes another size. Whatever a launch fits to the screen's size is fitted here, so that a resized
// window looks as a launch at its new size would.
class ScreenLayout : public Component {
public:
    explicit ScreenLayout(std::function<void()> layOut) : layOut_(std::move(layOut)) {}

    void LayOut() { layOut_(); }

protected:
    void OnEnable() override { LayOut(); }

private:
    std::function<void()> layOut_;
};

// Children are drawn and tapped only within this object's rectangle.
class Clip : public Component {
public:
    Role role() const final { return Role::Clip; }
};

// Shows the render layers of its mask. Layer 0 is always shown; all cameras look at the same canvas.
class Camera : public Component {
public:
    unsigned cullingMask = ~0U;

    Vec2 ScreenToWorld(Vec2 pixels) const;

    static void DefineRenderLayers(std::vector<std::string> names);
    static int RenderLayer(std::string_view name);  // -1 when there is none
    static unsigned ShownLayers();

protected:
    void Awake() override;
};

namespace Screen {

Vec2 Size();  // in pixels
Rect SafeArea();
Vec2 CanvasSize();
float PixelsPerUnit();
// Screen pixels count from the top left.
Transform CanvasToPixels();
Vec2 ToCanvas(Vec2 pixels);

// Fits the canvas to the window. Only the engine calls this.
void Refresh();
// The same, and when the window has changed its size since the last call, runs every ScreenLayout in tree order.
// Only the engine calls this, once in each frame.
void FollowWindow();

}  // namespace Screen
}  // namespace engine
