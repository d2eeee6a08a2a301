#pragma once

#include "platform/sdl/sdl_renderer.h"
#include "platform/window.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// Memory to draw screenshots in, as large as `screen`. It uses OpenGL without a display where that is to be had,
// because SDL's software renderer does not filter triangles. A `watched` one is drawn on as a window is.
class OffscreenSurface final : public Surface {
public:
    explicit OffscreenSurface(const Window& screen, bool watched = false) : screen_(screen), watched_(watched) {}
    ~OffscreenSurface() override;

    SDL_Renderer* Context() override;
    bool IsWatched() const override { return watched_; }
    void BeginFrame() override;

private:
    void OpenWithOpenGl();
    void OpenInSoftware();

    const Window& screen_;
    const bool watched_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* memory_ = nullptr;
    SDL_Renderer* context_ = nullptr;
    SDL_Texture* target_ = nullptr;
    Vec2 targetSize_{0};
};

}  // namespace platform
