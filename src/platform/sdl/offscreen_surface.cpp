/*
 * Opens an SDL renderer with nothing on display, on the first call of Context, and draws into a
 * texture that BeginFrame keeps as large as the screen. OpenGL is tried first; its failure just
 * leaves the context null, which sends Context on to software, where failure throws.
 */
#include "platform/sdl/offscreen_surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace platform {

OffscreenSurface::~OffscreenSurface() {
    if (!context_) return;
    // SDL leaks when a renderer is destroyed while it draws into a texture.
    SDL_SetRenderTarget(context_, nullptr);
    // Takes the target texture with it, and goes before the memory it may draw on. The window goes
    // with SDL_VideoQuit.
    SDL_DestroyRenderer(context_);
    SDL_FreeSurface(memory_);
    SDL_VideoQuit();
}

SDL_Renderer* OffscreenSurface::Context() {
    if (!context_) OpenWithOpenGl();
    if (!context_) OpenInSoftware();
    return context_;
}

void OffscreenSurface::BeginFrame() {
    const Vec2 size = screen_.SizeInPixels();
    if (size == targetSize_) return;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(Context(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, int(size.x), int(size.y));
    // SDL accepts a null target as the default one, so a texture that was not made needs its own
    // test.
    if (SDL_SetRenderTarget(context_, target_) != 0 || !target_) throw std::runtime_error(SDL_GetError());
    targetSize_ = size;
}

void OffscreenSurface::OpenWithOpenGl() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0) return;
    window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

void OffscreenSurface::OpenInSoftware() {
    fmt::print(stderr, "No OpenGL ({}): screenshots are drawn without filtering\n", SDL_GetError());
    // One pixel is enough, as frames are drawn into the target texture.
    memory_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    context_ = SDL_CreateSoftwareRenderer(memory_);
    if (!context_) throw std::runtime_error(SDL_GetError());
}

}  // namespace platform
