/*
 * Starts the engine on a scene with nothing but a canvas, and checks for faults only after the
 * shutdown, so those it raises count too.
 */
#include "support/engine_test.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"

void EngineTest::SetUp() {
    engine::Application::Startup(device, seed);
    engine::Scenes::Register(kEmptyScene, [this](engine::Object& root) {
        canvas_ = root.AddChild("Canvas").Stretched();
        canvas_->Add<engine::Canvas>();
    });
    engine::Scenes::Load(kEmptyScene);
    Frame();
}

void EngineTest::TearDown() {
    engine::Application::Shutdown();
    support::ExpectNoFaults();
}
