#pragma once

#include "support/harness.h"

// The engine with an empty scene, for testing components. The save lives in memory.
//
//     TEST_F(EngineTest, ...) {
//         auto& button = canvas().AddChild("ok").Sized({100, 50}).Add<engine::Button>();
//         Tap("ok");
//     }
class EngineTest : public support::Harness<driver::Driver> {
protected:
    static constexpr int kEmptyScene = 99;

    void SetUp() override;
    void TearDown() override;

    // Active, and as large as the screen.
    engine::Object& canvas() { return *canvas_; }

private:
    engine::Ref<engine::Object> canvas_;
};
