/*
 * Owns the desktop's services as plain members and hands out references to them, so these last
 * only as long as the platform. The members depend on one another in the order of their
 * declaration: the window makes the surface that the renderer draws on, and the spreadsheet works
 * through the web client.
 */
#pragma once

#include "platform/ad_network.h"
#include "platform/curl/curl_http.h"
#include "platform/platform.h"
#include "platform/review.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_window.h"
#include "platform/web_spreadsheet.h"

namespace platform {

// The desktop: a window, the speakers and the real clock. Throws when there is no display.
class SdlPlatform final : public Platform {
public:
    SdlPlatform(System system, const SdlWindow::Options& options)
        : system_(std::move(system)), window_(options), renderer_(window_.MakeSurface()) {}

    const System& system() override { return system_; }
    // The narrower return type spares code that holds an SdlPlatform a cast.
    SdlWindow& window() override { return window_; }
    Renderer& renderer() override { return renderer_; }
    SoundDevice& sound() override { return sound_; }
    Clock& clock() override { return clock_; }
    Http& http() override { return http_; }
    UrlOpener& urlOpener() override { return urlOpener_; }
    Analytics& analytics() override { return analytics_; }
    WebOverlay& webOverlay() override { return webOverlay_; }
    AdNetwork& ads() override { return ads_; }
    Review& review() override { return review_; }
    Spreadsheet& spreadsheet() override { return spreadsheet_; }

private:
    // Built from the top down and destroyed from the bottom up, so the renderer ends before its
    // window and the spreadsheet before `http_`. Moving a member changes both orders.
    System system_;
    SdlWindow window_;
    SdlRenderer renderer_;
    SdlSound sound_;
    SystemClock clock_;
    CurlHttp http_;
    SystemUrlOpener urlOpener_;
    NoAnalytics analytics_;
    NoWebOverlay webOverlay_;
    NoAdNetwork ads_;
    NoReview review_;
    WebSpreadsheet spreadsheet_{http_};
};

}  // namespace platform
