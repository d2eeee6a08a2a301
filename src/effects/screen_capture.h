#pragma once

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// Grabs the screen at the end of a frame. There is one, for the whole run.
class ScreenCapture : public engine::Component {
public:
    using Receiver = std::function<void(engine::Sprite)>;

    static ScreenCapture& getInstance();

    // Captures asked for in one frame all go to the last receiver.
    void CaptureScreen(Receiver callback);

protected:
    void Awake() override;

private:
    engine::Routine DoCaptureScreen();

    static inline Ref<ScreenCapture> instance;
    Receiver onCaptureFinish_;
};

}  // namespace dunelark
