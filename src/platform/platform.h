/*
 * Lets the game reach each outside service through one object, which hands out references and
 * leaves callers nothing to free.
 */
#pragma once

#include "platform/system.h"

namespace platform {

// Names are enough here, as these are only returned by reference; whoever calls a service includes
// its own header.
class AdNetwork;
class Analytics;
class Clock;
class Http;
class Renderer;
class Review;
class SoundDevice;
class Spreadsheet;
class UrlOpener;
class WebOverlay;
class Window;

// Everything outside the game. The desktop and the headless platform each provide one.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const System& system() = 0;
    virtual Window& window() = 0;
    virtual Renderer& renderer() = 0;
    virtual SoundDevice& sound() = 0;
    virtual Clock& clock() = 0;
    virtual Http& http() = 0;
    virtual UrlOpener& urlOpener() = 0;
    virtual Analytics& analytics() = 0;
    virtual WebOverlay& webOverlay() = 0;
    virtual AdNetwork& ads() = 0;
    virtual Review& review() = 0;
    virtual Spreadsheet& spreadsheet() = 0;
};

}  // namespace platform
