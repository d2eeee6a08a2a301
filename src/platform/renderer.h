#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A picture that the renderer can draw. Its memory is given back when the last owner lets go.
class Texture {
public:
    virtual ~Texture() = default;
};

struct Vertex {
    Vec2 position;  // screen pixels from the top left
    Color color;
    Vec2 uv;  // 0 to 1 from the texture's top left
};

// Draws textured triangles, in the order given.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Null when the file cannot be opened. A picture that is larger than the pixels it is shown on, `shownSize`, may be
    // kept at that size until it is drawn larger; a size of 0 keeps every pixel of the file.
    virtual std::shared_ptr<Texture> LoadTexture(const std::string& file, Vec2 shownSize) = 0;
    virtual std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;

    virtual void BeginFrame() = 0;
    virtual void SetClip(std::optional<Rect> pixels) = 0;
    // Three vertices to a triangle. Without a texture they are plain colour.
    virtual void Draw(Texture* texture, std::span<const Vertex> triangles) = 0;
    // Whether pictures are read on other threads, so that naming those about to be drawn before drawing any of them
    // lets them be read side by side.
    virtual bool ReadsAhead() const { return false; }
    // A picture that is about to be drawn, or to scroll into view. It is kept in memory as if it had been drawn, and
    // begins to be read when it is not.
    virtual void ReadAhead(Texture* /*texture*/) {}
    // Waits until the pictures that are being read ahead are read.
    virtual void FinishReading() {}
    // What has been drawn since BeginFrame.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;

    // Picture files in memory. Decoding takes PNG and JPEG, and gives nothing for anything else.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace platform
