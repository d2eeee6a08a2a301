#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <list>
#include <stdexcept>
#include <utility>

#include "platform/sdl/bitmaps.h"

namespace platform {
namespace {

// A picture has copies at a half, a quarter and an eighth of its size, made when they are first needed.
constexpr int kSizes = 4;
// Linear filtering stays smooth until about two texels fall on a pixel each way.
constexpr float kMostTexelsPerPixel = 4.4f;
// Reading a larger picture a second time would stall a frame, so it gets its small copies at once.
constexpr float kMostTexelsReadTwice = 128'000;
// Beyond this many bytes of textures, those that have not been drawn for a while are dropped, to be read again.
constexpr std::size_t kTextureBudget = 12'000'000;
constexpr long kFramesAlwaysKept = 1;
constexpr std::size_t kDroppedBeforeTrim = 4'000'000;
// A picture is read at the size at which it is shown, when that saves this share of its pixels or more...
constexpr float kLeastSaving = 0.2f;
// ...and again in full when it is drawn this much larger, as when it is zoomed or the window grows.
constexpr float kFewestTexelsPerPixel = 0.7f;

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

std::uint8_t ToByte(float channel) {
    return std::uint8_t(std::lrint(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

// The surface's context, and the triangles that wait to be drawn in one call.
class SdlRenderer::Device {
public:
    explicit Device(std::unique_ptr<Surface> target) : surface(std::move(target)) {}

    const std::unique_ptr<Surface> surface;
    std::list<Picture*> loaded;  // the longest unused first
    std::size_t loadedBytes = 0;
    std::size_t droppedBytes = 0;  // since memory was last given back
    long frame = 0;

    SDL_Renderer* Context() {
        if (context_) return context_;
        context_ = surface->Context();
        // Without premultiplied alpha, filtering gives every sprite a dark rim.
        blend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (SDL_SetRenderDrawBlendMode(context_, blend_) != 0) {
            blend_ = SDL_BLENDMODE_BLEND;
            SDL_SetRenderDrawBlendMode(context_, blend_);
        }
        return context_;
    }

    void Prepare(Bitmap& bitmap) {
        Context();
        if (Premultiplies()) bitmaps::Premultiply(bitmap);
    }

    SDL_Texture* Upload(const Bitmap& bitmap) {
        SDL_Texture* texture =
            SDL_CreateTexture(Context(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    void Release(SDL_Texture* texture) {
        if (texture == texture_) Flush();
        SDL_DestroyTexture(texture);
    }

    void Queue(SDL_Texture* texture, bool opaque, std::span<const Vertex> triangles) {
        if (texture != texture_) Flush();
        texture_ = texture;
        opaque_ = opaque_ && opaque;
        for (const auto& [position, color, uv] : triangles) {
            const float share = Premultiplies() ? std::clamp(color.a, 0.f, 1.f) : 1;
            opaque_ = opaque_ && color.a >= 1;
            // SDL drops the whole call when rounding has taken one coordinate out of the texture.
            vertices_.push_back(
                {{position.x, position.y},
                 {ToByte(color.r * share), ToByte(color.g * share), ToByte(color.b * share), ToByte(color.a)},
                 {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
        }
    }

    void Flush() {
        if (vertices_.empty()) return;
        if (texture_) SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : blend_);
        SDL_RenderGeometry(Context(), texture_, vertices_.data(), int(vertices_.size()), nullptr, 0);
        vertices_.clear();
        opaque_ = true;
    }

private:
    bool Premultiplies() const { return blend_ != SDL_BLENDMODE_BLEND; }

    SDL_Renderer* context_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = true;
};

// Pixels that can be had again from their source, and their textures while there is room for them.
class SdlRenderer::Picture final : public Texture {
public:
    using Source = std::function<std::optional<Bitmap>()>;

    Picture(const std::shared_ptr<Device>& device, Source source, Vec2 shownSize = {0, 0})
        : device_(device), source_(std::move(source)), shownSize_(shownSize) {}
    ~Picture() override { Unload(); }

    // Null when the picture cannot be read.
    SDL_Texture* Copy(int halvings) {
        if (!copies_[halvings]) MakeCopies(halvings > 0);
        return *copies_[halvings];
    }

    // The copy that suits the size at which these triangles show it.
    SDL_Texture* CopyFor(std::span<const Vertex> triangles) {
        if (texels_ == 0 && !Copy(0)) return nullptr;
        const Vertex &a = triangles[0], &b = triangles[1], &c = triangles[2];
        const float mostTexels = Area(a.position, b.position, c.position) * kMostTexelsPerPixel;
        int halvings = 0;
        float texels = Area(a.uv, b.uv, c.uv) * texels_;
        if (shrunk_ && texels < Area(a.position, b.position, c.position) * kFewestTexelsPerPixel) {
            Unload();
            shownSize_ = {0, 0};
            if (!Copy(0)) return nullptr;
            texels = Area(a.uv, b.uv, c.uv) * texels_;
        }
        for (; texels > mostTexels && halvings < kSizes - 1; texels /= 4) ++halvings;
        MarkUsed();
        return Copy(halvings);
    }

    void Unload() {
        const auto device = device_.lock();
        if (!device || !place_) return;
        for (const auto& copy : std::exchange(copies_, {})) {
            if (copy && *copy) device->Release(*copy);
        }
        device->loadedBytes -= std::exchange(bytes_, 0);
        device->loaded.erase(*std::exchange(place_, std::nullopt));
    }

    bool IsOpaque() const { return opaque_; }
    long LastUsed() const { return lastUsed_; }

private:
    void MarkUsed() {
        const auto device = device_.lock();
        if (place_) device->loaded.erase(*place_);
        place_ = device->loaded.insert(device->loaded.end(), this);
        lastUsed_ = device->frame;
    }

    // What shrinks tends to pass through every size, so the small copies all come from one reading.
    void MakeCopies(bool smallOnesToo) {
        std::optional<Bitmap> bitmap = source_();
        if (!bitmap) {
            for (auto& copy : copies_) copy = copy.value_or(nullptr);
            return;
        }
        opaque_ = bitmaps::IsOpaque(*bitmap);
        const auto device = device_.lock();
        if (!opaque_) device->Prepare(*bitmap);
        const float shown = std::max(shownSize_.x / float(bitmap->width), shownSize_.y / float(bitmap->height));
        shrunk_ = shown > 0 && shown * shown <= 1 - kLeastSaving;
        if (shrunk_) {
            bitmap =
                bitmaps::Shrunk(*bitmap, int(std::ceil(bitmap->width * shown)), int(std::ceil(bitmap->height * shown)));
        }
        texels_ = float(bitmap->width) * float(bitmap->height);
        const int sizes = smallOnesToo || (texels_ > kMostTexelsReadTwice && !opaque_) ? kSizes : 1;
        for (int halvings = 0; halvings < sizes; ++halvings) {
            if (halvings > 0) bitmap = bitmaps::Halved(*bitmap);
            if (copies_[halvings]) continue;
            copies_[halvings] = device->Upload(*bitmap);
            bytes_ += bitmap->pixels.size();
            device->loadedBytes += bitmap->pixels.size();
        }
        MarkUsed();
    }

    std::weak_ptr<Device> device_;
    Source source_;
    std::array<std::optional<SDL_Texture*>, kSizes> copies_;
    std::optional<std::list<Picture*>::iterator> place_;  // among the loaded
    Vec2 shownSize_;                                      // 0 once it has been drawn larger
    std::size_t bytes_ = 0;
    long lastUsed_ = 0;
    float texels_ = 0;  // of the largest copy
    bool opaque_ = false;
    bool shrunk_ = false;
};

SdlRenderer::SdlRenderer(std::unique_ptr<Surface> surface) : device_(std::make_shared<Device>(std::move(surface))) {}

SdlRenderer::~SdlRenderer() = default;

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::string& file, Vec2 shownSize) {
    auto picture = std::make_shared<Picture>(
        device_, [file] { return bitmaps::Load(file); }, shownSize);
    const bool readable = device_->surface->IsWatched() ? picture->Copy(0) != nullptr : access(file.c_str(), R_OK) == 0;
    return readable ? picture : nullptr;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Bitmap& bitmap) {
    return std::make_shared<Picture>(device_, [bitmap] { return bitmap; });
}

void SdlRenderer::BeginFrame() {
    SDL_Renderer* context = device_->Context();
    SetClip(std::nullopt);
    const long oldestKept = ++device_->frame - kFramesAlwaysKept;
    const std::size_t loaded = device_->loadedBytes;
    while (device_->loadedBytes > kTextureBudget && device_->loaded.front()->LastUsed() < oldestKept) {
        device_->loaded.front()->Unload();
    }
    // The allocator would keep what the dropped pictures leave between the pictures that stay.
    device_->droppedBytes += loaded - device_->loadedBytes;
    if (device_->droppedBytes > kDroppedBeforeTrim) {
        device_->droppedBytes = 0;
        malloc_trim(0);
    }
    device_->surface->BeginFrame();
    SDL_SetRenderDrawColor(context, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(context);
}

void SdlRenderer::SetClip(std::optional<Rect> pixels) {
    device_->Flush();
    SDL_Rect clip{};
    if (pixels) {
        clip = {int(std::lround(pixels->min.x)), int(std::lround(pixels->min.y))};
        clip.w = std::max(0, int(std::lround(pixels->max.x)) - clip.x);
        clip.h = std::max(0, int(std::lround(pixels->max.y)) - clip.y);
    }
    SDL_RenderSetClipRect(device_->Context(), pixels ? &clip : nullptr);
}

void SdlRenderer::Draw(Texture* texture, std::span<const Vertex> triangles) {
    if (triangles.size() < 3) return;
    if (!texture) return device_->Queue(nullptr, false, triangles);
    auto& picture = static_cast<Picture&>(*texture);
    if (SDL_Texture* copy = picture.CopyFor(triangles)) device_->Queue(copy, picture.IsOpaque(), triangles);
}

Bitmap SdlRenderer::ReadPixels() {
    device_->Flush();
    Bitmap bitmap;
    SDL_GetRendererOutputSize(device_->Context(), &bitmap.width, &bitmap.height);
    bitmap.pixels.resize(std::size_t(bitmap.width) * bitmap.height * 4);
    if (SDL_RenderReadPixels(device_->Context(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * 4) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return bitmap;
}

void SdlRenderer::Present() {
    device_->Flush();
    device_->surface->Present();
}

std::optional<Bitmap> SdlRenderer::Decode(std::string_view bytes) {
    return bitmaps::Decode(bytes);
}

std::string SdlRenderer::EncodePng(const Bitmap& bitmap) {
    return bitmaps::EncodePng(bitmap);
}

}  // namespace platform
