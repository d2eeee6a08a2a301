#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/curl/curl_http.h"
#include "platform/headless/recording_sound.h"
#include "platform/headless/scripted_ad_network.h"
#include "platform/outside.h"
#include "platform/platform.h"
#include "platform/review.h"
#include "platform/web_spreadsheet.h"
#include "platform/window.h"

namespace platform {

// A screen of any size, whose events are whatever has been pushed.
class ScriptedWindow final : public Window {
public:
    Vec2 size{1280, 720};
    std::optional<Rect> safeArea;
    int targetFrameRate = 0;

    void Push(Event event) { events_.push_back(std::move(event)); }

    std::vector<Event> PollEvents() override { return std::exchange(events_, {}); }
    Vec2 SizeInPixels() const override { return size; }
    Rect SafeArea() const override { return safeArea.value_or(Rect{{0, 0}, size}); }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

private:
    std::vector<Event> events_;
};

// A wall clock that moves only when it is told to.
class SimulatedClock final : public Clock {
public:
    double seconds = 1773144000;  // 2026-03-10 12:00:00

    double LocalSeconds() const override { return seconds; }
};

struct RecordingUrlOpener final : UrlOpener {
    std::vector<std::string> opened;

    void Open(const std::string& url) override { opened.push_back(url); }
};

struct RecordingAnalytics final : Analytics {
    std::vector<std::string> events;

    void LogEvent(const std::string& name) override { events.push_back(name); }
};

struct RecordingWebOverlay final : WebOverlay {
    std::optional<Margins> shown;

    void Show(Margins pixels) override { shown = pixels; }
    void Close() override { shown.reset(); }
};

struct RecordingReview final : Review {
    bool refuses = false;
    int requests = 0, launches = 0;

    void Request(std::function<void(std::optional<Ticket>)> done) override {
        ++requests;
        done(refuses ? std::nullopt : std::optional<Ticket>("ticket"));
    }
    void Launch(const Ticket&, std::function<void(bool)> done) override {
        ++launches;
        done(true);
    }
};

// The game without a display or a sound device. It writes down what would have left the game, and draws only for
// screenshots. Web requests are real.
class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    System facts;  // change these before the game starts

    const System& system() override { return facts; }
    ScriptedWindow& window() override { return window_; }
    Renderer& renderer() override { return *renderer_; }
    RecordingSound& sound() override { return sound_; }
    SimulatedClock& clock() override { return clock_; }
    CurlHttp& http() override { return http_; }
    RecordingUrlOpener& urlOpener() override { return urlOpener_; }
    RecordingAnalytics& analytics() override { return analytics_; }
    RecordingWebOverlay& webOverlay() override { return webOverlay_; }
    ScriptedAdNetwork& ads() override { return ads_; }
    RecordingReview& review() override { return review_; }
    Spreadsheet& spreadsheet() override { return spreadsheet_; }

    // Moves the wall clock, and the sounds that are playing.
    void PassTime(double seconds);
    // Draws as for a window, where every frame is shown: pictures are read on other threads, and ahead of need. Only
    // before the game starts.
    void DrawAsForAWindow();

private:
    ScriptedWindow window_;
    std::unique_ptr<Renderer> renderer_;
    RecordingSound sound_;
    SimulatedClock clock_;
    CurlHttp http_;
    RecordingUrlOpener urlOpener_;
    RecordingAnalytics analytics_;
    RecordingWebOverlay webOverlay_;
    ScriptedAdNetwork ads_;
    RecordingReview review_;
    WebSpreadsheet spreadsheet_{http_};
};

}  // namespace platform
