#pragma once

#include <optional>

#include "engine/fwd.h"
#include "engine/input/pointer.h"

namespace dunelark {

// Steers the CanvasScaler beside it so that the whole reference size stays in view, whatever the window becomes.
class ScreenAudoChange : public engine::Component {
public:
    void Adaptive();

protected:
    void Start() override { Adaptive(); }
    void Update() override;

private:
    Vec2 oldscreen{0};
};

// Sets the CanvasScaler beside it once: by width on screens a whole multiple of 640 pixels wide, else by height.
class ControlCanvas : public engine::Component {
protected:
    void Start() override;
};

// Remembers where its object was last pressed.
class InputController : public engine::PointerHandler {
public:
    Ref<Object> MyCanvas;
    Vec2 LocalCusor{0};  // in the space of MyCanvas

    void GetPositionTouchLocal(const engine::PointerEvent& data);
    // The walk node under the last press, if that was on the grid.
    std::optional<int> ConvertPositionCanvasToPostionNode() const;
    void OnPointerDown(const engine::PointerEvent& event) override { GetPositionTouchLocal(event); }
};

}  // namespace dunelark
