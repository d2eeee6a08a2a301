#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/sdl/sdl_renderer.h"
#include "platform/window.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

// The desktop's window: resizable, sharp on dense screens, and full screen on F11.
class SdlWindow final : public Window {
public:
    struct Options {
        std::string title;
        Vec2 size{1280, 720};
        bool fullscreen = false;
        bool vsync = true;
        std::string icon{};  // a PNG file; the desktop's own icon stands in when it cannot be read
    };

    // Throws when there is no display.
    explicit SdlWindow(const Options& options);
    SdlWindow(const SdlWindow&) = delete;
    ~SdlWindow() override;

    std::vector<Event> PollEvents() override;
    Vec2 SizeInPixels() const override { return size_; }
    Rect SafeArea() const override { return {{0, 0}, size_}; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }

    // It must not outlive the window.
    std::unique_ptr<Surface> MakeSurface();
    // Sleeps through what is left of the frame, and returns the seconds since the last call.
    float FinishFrame();

private:
    std::optional<Event> Translate(const SDL_Event& event);
    std::optional<Event> TranslateKey(const SDL_Event& event);
    std::optional<Event> TranslateFinger(const SDL_Event& event, Event::Kind kind);
    Vec2 ToPixels(int x, int y) const;
    void Measure();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* context_ = nullptr;
    Vec2 size_{0};
    std::vector<std::optional<std::int64_t>> fingers_;  // by pointer number
    int targetFrameRate_ = 60;
    std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
};

}  // namespace platform
