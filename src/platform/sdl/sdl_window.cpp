/*
 * Opens the window and its SDL renderer, turns SDL's events into the program's own, and paces the
 * frames. Mouse and finger positions are scaled to pixels by size_, which Measure takes from the
 * renderer at the start and again on window events. PollEvents passes what SDL has queued through
 * Translate, which hands keys and fingers to their own methods and drops what has no counterpart.
 * MakeSurface only lends the renderer, which is destroyed with the window.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/sdl/bitmaps.h"

namespace platform {
namespace {

using Kind = Event::Kind;

constexpr int kSmallestWidth = 320, kSmallestHeight = 240;

class WindowSurface final : public Surface {
public:
    explicit WindowSurface(SDL_Renderer* context) : context_(context) {}

    SDL_Renderer* Context() override { return context_; }
    bool IsWatched() const override { return true; }
    void Present() override { SDL_RenderPresent(context_); }

private:
    SDL_Renderer* context_;
};

// With no display, SDL falls back on a driver that shows nothing.
bool OpenDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so it is accepted even when it shows
    // nothing.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

std::optional<Event> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return Event{Kind::Pause};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return Event{Kind::Resume};
        default: return std::nullopt;
    }
}

void ShowIcon(SDL_Window* window, const std::string& file) {
    const std::optional<Bitmap> icon = bitmaps::Load(file);
    if (!icon) return;
    if (const auto surface = bitmaps::SurfaceOver(*icon)) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

SdlWindow::SdlWindow(const Options& options) {
    // Without this a touch would also arrive as a mouse event and be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!OpenDisplay()) throw std::runtime_error("There is no display to open the game's window on.");

    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Asking for OpenGL at once spares the window from being made twice.
    for (const Uint32 wish : {Uint32(SDL_WINDOW_OPENGL), Uint32(0)}) {
        if (window_) break;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(options.size.x), int(options.size.y), flags | wish);
    }
    if (window_) context_ = SDL_CreateRenderer(window_, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // A failed window leaves the context null too, so one check covers both.
    if (!context_) throw std::runtime_error(std::string("The game's window cannot be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    if (!options.icon.empty()) ShowIcon(window_, options.icon);
    Measure();
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(context_);
    SDL_DestroyWindow(window_);
    // This ends all of SDL, sound included, so other users of it must be gone before the window.
    SDL_Quit();
}

std::unique_ptr<Surface> SdlWindow::MakeSurface() {
    return std::make_unique<WindowSurface>(context_);
}

float SdlWindow::FinishFrame() {
    using Seconds = std::chrono::duration<float>;
    // Waking a little early leaves the exact moment to the screen's refresh.
    constexpr float kShareSlept = 0.94f;
    if (targetFrameRate_ > 0) {
        const Seconds spent = std::chrono::steady_clock::now() - frameStart_;
        // At 60 frames a second the goal is 0.94 / 60 s, about 15.7 ms; after 5 ms of work it
        // sleeps 10.7. A late frame gives a negative time, which returns at once.
        std::this_thread::sleep_for(Seconds(kShareSlept / float(targetFrameRate_)) - spent);
    }
    // The time runs from one call to the next, the sleep included, so the returned values add up
    // without gaps.
    const auto start = std::exchange(frameStart_, std::chrono::steady_clock::now());
    return Seconds(frameStart_ - start).count();
}

std::vector<Event> SdlWindow::PollEvents() {
    std::vector<Event> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Measuring comes before translating, so pointer events later in the queue are scaled by
        // the new size.
        if (event.type == SDL_WINDOWEVENT) Measure();
        if (std::optional<Event> translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

std::optional<Event> SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Event{Kind::Quit};
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Event{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                         ToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION: return Event{Kind::PointerMove, ToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            // Both axes make one number: a preciseX of 1 gives -1, the same as a preciseY of -1.
            return Event{.kind = Kind::Wheel,
                         .position = ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                         .wheel = event.wheel.preciseY - event.wheel.preciseX};
        case SDL_FINGERDOWN: return TranslateFinger(event, Kind::PointerDown);
        case SDL_FINGERMOTION: return TranslateFinger(event, Kind::PointerMove);
        case SDL_FINGERUP: return TranslateFinger(event, Kind::PointerUp);
        case SDL_KEYDOWN: return TranslateKey(event);
        case SDL_TEXTINPUT: return Event{.kind = Kind::Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

std::optional<Event> SdlWindow::TranslateKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Only backspace repeats while held. F11 is stopped here too, so holding it does not flip the
    // screen back and forth.
    if (event.key.repeat && key != SDLK_BACKSPACE) return std::nullopt;
    if (key == SDLK_F11) {
        const bool isFullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return std::nullopt;
    }
    std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDL_Keycode(SDLK_RETURN) : key);
    SDL_strlwr(name.data());
    return Event{.kind = Kind::Key, .text = name};
}

// A finger takes the lowest pointer number that is free.
std::optional<Event> SdlWindow::TranslateFinger(const SDL_Event& event, Kind kind) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // A new finger looks for an empty slot, a moving or lifted one for its own id. If that id is
    // not found, the event is ignored.
    const auto sought = kind == Kind::PointerDown ? std::nullopt : std::optional<std::int64_t>(touch.fingerId);
    auto finger = std::ranges::find(fingers_, sought);
    if (finger == fingers_.end()) {
        if (sought) return std::nullopt;
        finger = fingers_.emplace(finger);
    }
    *finger = touch.fingerId;
    // The slot is emptied but not removed, so other fingers keep their numbers: with 0 and 1 down,
    // lifting 0 leaves 1 as it is, and the next finger becomes 0.
    if (kind == Kind::PointerUp) finger->reset();
    return Event{kind, Vec2{touch.x, touch.y} * size_, int(finger - fingers_.begin())};
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Mouse coordinates come in window units. If the window is 1280 wide and the drawing area
    // 2560, an x of 100 becomes 200.
    return Vec2(x, y) * size_ / Vec2(width, height);
}

void SdlWindow::Measure() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(context_, &width, &height);
    // The size is at least 1 by 1, even when the renderer reports nothing.
    size_ = Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace platform
