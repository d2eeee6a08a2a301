#pragma once

#include <memory>

#include "platform/renderer.h"

struct SDL_Renderer;

namespace platform {

// What an SdlRenderer draws on: a window, or memory.
class Surface {
public:
    virtual ~Surface() = default;

    // The same one every time.
    virtual SDL_Renderer* Context() = 0;
    // Whether every frame is drawn, so that pictures are worth reading ahead, on other threads.
    virtual bool IsWatched() const { return false; }
    virtual void BeginFrame() {}
    virtual void Present() {}
};

// Draws for the window and for screenshots alike. A surface that nobody watches is not touched, and no picture is
// read for it, before a frame is begun.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(std::unique_ptr<Surface> surface);
    ~SdlRenderer() override;

    std::shared_ptr<Texture> LoadTexture(const std::string& file, Vec2 shownSize) override;
    std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;

    void BeginFrame() override;
    void SetClip(std::optional<Rect> pixels) override;
    void Draw(Texture* texture, std::span<const Vertex> triangles) override;
    bool ReadsAhead() const override;
    void ReadAhead(Texture* texture) override;
    void FinishReading() override;
    Bitmap ReadPixels() override;
    void Present() override;

    std::optional<Bitmap> Decode(std::string_view bytes) override;
    std::string EncodePng(const Bitmap& bitmap) override;

private:
    class Device;
    class Picture;

    std::shared_ptr<Device> device_;  // pictures may outlive it, and hold it weakly
};

}  // namespace platform
