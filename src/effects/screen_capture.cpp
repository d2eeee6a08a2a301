/*
 * Keeps one component across scenes, made on first use, which hands a screenshot to the stored
 * receiver at the end of the frame.
 */
#include "effects/screen_capture.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "platform/renderer.h"

namespace dunelark {

ScreenCapture& ScreenCapture::getInstance() {
    // Relies on Awake setting `instance` before the dereference below.
    if (!instance) engine::Scenes::World().AddChild("ScreenCapture").Add<ScreenCapture>();
    return *instance;
}

void ScreenCapture::Awake() {
    // A second copy removes its own object and leaves the first in charge.
    if (instance) return object().Destroy();
    instance = this;
    object().KeepAcrossScenes();
}

void ScreenCapture::CaptureScreen(Receiver callback) {
    onCaptureFinish_ = std::move(callback);
    StartRoutine(DoCaptureScreen());
}

engine::Routine ScreenCapture::DoCaptureScreen() {
    co_await engine::EndOfFrame();
    // The copy lets a receiver ask for another capture, which replaces the member, while it is
    // still running.
    if (const Receiver receiver = onCaptureFinish_)
        receiver(engine::Sprite("capture", engine::Application::Screenshot()));
}

}  // namespace dunelark
