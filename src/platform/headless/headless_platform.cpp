/*
 * Assembles the platform without a display: made-up device facts, a renderer drawing to an
 * offscreen surface, and time that moves on request.
 */
#include "platform/headless/headless_platform.h"

#include "platform/sdl/offscreen_surface.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform()
    : facts(DescribeInstallation()),
      renderer_(std::make_unique<SdlRenderer>(std::make_unique<OffscreenSurface>(window_))) {
    facts.deviceId = "headless-device";
    facts.deviceName = facts.deviceModel = "Headless";
    facts.operatingSystem = "Linux";
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::DrawAsForAWindow() {
    // This destroys the earlier renderer, so a reference taken from renderer() before the call no
    // longer holds.
    renderer_ = std::make_unique<SdlRenderer>(std::make_unique<OffscreenSurface>(window_, true));
}

void HeadlessPlatform::PassTime(double seconds) {
    clock_.seconds += seconds;
    sound_.PassTime(seconds);
}

}  // namespace platform
