#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/sdl/bitmaps.h"

namespace platform {
namespace {

// A picture has copies at a half, a quarter and an eighth of its size, made when they are first needed.
constexpr int kSizes = 4;
// Linear filtering stays smooth until about two texels fall on a pixel each way.
constexpr float kMostTexelsPerPixel = 4.4f;
// A larger picture that is not opaque is read with its small copies, as reading it a second time would stall a frame.
constexpr float kMostTexelsReadTwice = 128'000;
// Beyond this many bytes of textures, those that have not been drawn for a while are dropped, to be read again.
constexpr std::size_t kTextureBudget = 12'000'000;
constexpr long kFramesAlwaysKept = 1;
constexpr std::size_t kDroppedBeforeTrim = 4'000'000;
// The threads that read ahead rest while this many bytes wait to be uploaded, which happens when a frame is drawn: a
// few ground tiles' worth a frame is all that scrolling needs, and more would only swell the memory between frames.
constexpr std::size_t kMostBytesWaiting = 1'000'000;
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

using Source = std::function<std::optional<Bitmap>()>;

// A picture as it is to be uploaded: premultiplied unless it is opaque, and shrunk to the size at which it is shown.
struct Reading {
    std::vector<Bitmap> copies;  // the largest first, each half as large as the one before; none when unreadable
    bool opaque = false;
    bool shrunk = false;

    std::size_t Bytes() const {
        std::size_t bytes = 0;
        for (const Bitmap& copy : copies) bytes += copy.pixels.size();
        return bytes;
    }
};

// Touches nothing but its own pixels, so that any thread can do it.
Reading Read(const Source& source, Vec2 shownSize, bool premultiplies, bool allSizes) {
    Reading reading;
    std::optional<Bitmap> bitmap = source();
    if (!bitmap) return reading;
    reading.opaque = bitmaps::IsOpaque(*bitmap);
    if (!reading.opaque && premultiplies) bitmaps::Premultiply(*bitmap);
    const float shown = std::max(shownSize.x / float(bitmap->width), shownSize.y / float(bitmap->height));
    reading.shrunk = shown > 0 && shown * shown <= 1 - kLeastSaving;
    if (reading.shrunk) {
        bitmap =
            bitmaps::Shrunk(*bitmap, int(std::ceil(bitmap->width * shown)), int(std::ceil(bitmap->height * shown)));
    }
    const bool large = float(bitmap->width) * float(bitmap->height) > kMostTexelsReadTwice && !reading.opaque;
    const std::size_t sizes = allSizes || large ? kSizes : 1;
    reading.copies.push_back(std::move(*bitmap));
    while (reading.copies.size() < sizes) reading.copies.push_back(bitmaps::Halved(reading.copies.back()));
    return reading;
}

// Threads that read pictures while the game goes on, so that a screen full of new pictures waits for the slowest of
// them rather than for all of them in turn. A reading that is needed before any thread has begun it is done at once
// by whoever needs it; one that nobody waits for any more is never begun. What has been read waits to be taken, and
// the threads rest while too much of it waits.
class ReadingThreads {
public:
    class Job {
    public:
        explicit Job(std::function<Reading()> work) : work_(std::move(work)) {}

    private:
        friend class ReadingThreads;
        std::function<Reading()> work_;
        std::optional<Reading> done_;
        std::size_t waitingBytes_ = 0;  // of what has been read and not yet taken
        bool begun_ = false;
        bool dropped_ = false;
    };

    ~ReadingThreads() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    std::shared_ptr<Job> Begin(std::function<Reading()> work) {
        auto job = std::make_shared<Job>(std::move(work));
        {
            const std::scoped_lock lock(mutex_);
            if (threads_.empty()) Start();
            queue_.push_back(job);
        }
        wake_.notify_one();
        return job;
    }

    bool IsDone(const Job& job) {
        const std::scoped_lock lock(mutex_);
        return job.done_.has_value();
    }

    Reading Take(Job& job) {
        std::unique_lock lock(mutex_);
        if (!std::exchange(job.begun_, true)) {
            lock.unlock();
            return job.work_();
        }
        finished_.wait(lock, [&] { return job.done_.has_value(); });
        Forget(job);
        return std::move(*job.done_);
    }

    // Of a job whose reading is no longer wanted.
    void Drop(Job& job) {
        const std::scoped_lock lock(mutex_);
        job.dropped_ = true;
        Forget(job);
    }

    // Until every reading that somebody still waits for is done, or as many as may wait.
    void Finish() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] {
            return busy_ == 0 && (IsFull() || std::ranges::all_of(queue_, [](const std::weak_ptr<Job>& queued) {
                                      const auto job = queued.lock();
                                      return !job || job->begun_;
                                  }));
        });
    }

private:
    // Half the machine's cores, for the game and the system keep the others busy; more would only wait for the disk.
    static constexpr int kMostThreads = 4;
    static int ThreadCount() { return std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, kMostThreads); }

    void Start() {
        // The decoders are made ready once, here, so that the threads find them ready.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        for (int i = 0; i < ThreadCount(); ++i) threads_.emplace_back([this] { Work(); });
    }

    bool IsFull() const { return waitingBytes_ >= kMostBytesWaiting; }

    // With the lock held.
    void Forget(Job& job) {
        if (job.waitingBytes_ == 0) return;
        waitingBytes_ -= std::exchange(job.waitingBytes_, 0);
        wake_.notify_all();
    }

    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return stopping_ || (!queue_.empty() && !IsFull()); });
            if (stopping_) return;
            const std::shared_ptr<Job> job = queue_.front().lock();
            queue_.pop_front();
            if (!job || job->dropped_ || std::exchange(job->begun_, true)) {
                finished_.notify_all();
                continue;
            }
            ++busy_;
            lock.unlock();
            Reading reading = job->work_();
            lock.lock();
            if (!job->dropped_) {
                job->waitingBytes_ = reading.Bytes();
                waitingBytes_ += job->waitingBytes_;
                job->done_ = std::move(reading);
            }
            --busy_;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::weak_ptr<Job>> queue_;
    int busy_ = 0;
    std::size_t waitingBytes_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;  // the last member, so that the threads end before what they use
};

}  // namespace

// The surface's context, and the triangles that wait to be drawn in one call.
class SdlRenderer::Device {
public:
    explicit Device(std::unique_ptr<Surface> target) : surface(std::move(target)) {}

    const std::unique_ptr<Surface> surface;
    ReadingThreads readers;
    std::list<Picture*> reading;  // on the readers' threads
    std::list<Picture*> loaded;   // the longest unused first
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

    // Whether pictures are to be premultiplied before they are uploaded.
    bool Premultiplies() {
        Context();
        return blend_ != SDL_BLENDMODE_BLEND;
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
            const float share = blend_ != SDL_BLENDMODE_BLEND ? std::clamp(color.a, 0.f, 1.f) : 1;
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
    SDL_Renderer* context_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = true;
};

// Pixels that can be had again from their source, and their textures while there is room for them.
class SdlRenderer::Picture final : public Texture {
public:
    // Only a file is worth reading on another thread.
    Picture(const std::shared_ptr<Device>& device, Source source, Vec2 shownSize, bool isFile)
        : device_(device), source_(std::move(source)), shownSize_(shownSize), isFile_(isFile) {}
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

    // Reads the picture on another thread, unless it is in memory or being read already.
    void BeginReading() {
        const auto device = device_.lock();
        if (!device || !isFile_ || place_ || reading_) return;
        reading_ =
            device->readers.Begin([source = source_, shownSize = shownSize_, premultiplies = device->Premultiplies()] {
                return Read(source, shownSize, premultiplies, false);
            });
        readingPlace_ = device->reading.insert(device->reading.end(), this);
    }

    // Keeps a picture that is soon to be drawn, or begins to read it.
    void ReadAhead() {
        if (place_) return MarkUsed();
        BeginReading();
    }

    // Uploads what another thread has read.
    void TakeReading() {
        const auto device = device_.lock();
        if (reading_ && device->readers.IsDone(*reading_)) MakeCopies(false);
    }

    void Unload() {
        const auto device = device_.lock();
        if (!device) return;
        StopReading(*device);
        if (!place_) return;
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

    void StopReading(Device& device) {
        if (reading_) device.readers.Drop(*std::exchange(reading_, nullptr));
        if (readingPlace_) device.reading.erase(*std::exchange(readingPlace_, std::nullopt));
    }

    // What shrinks tends to pass through every size, so the small copies all come from one reading.
    void MakeCopies(bool smallOnesToo) {
        const auto device = device_.lock();
        Reading reading = reading_ ? device->readers.Take(*reading_)
                                   : Read(source_, shownSize_, device->Premultiplies(), smallOnesToo);
        StopReading(*device);
        if (reading.copies.empty()) {
            for (auto& copy : copies_) copy = copy.value_or(nullptr);
            return;
        }
        while (smallOnesToo && reading.copies.size() < kSizes) {
            reading.copies.push_back(bitmaps::Halved(reading.copies.back()));
        }
        opaque_ = reading.opaque;
        shrunk_ = reading.shrunk;
        texels_ = float(reading.copies[0].width) * float(reading.copies[0].height);
        for (std::size_t halvings = 0; halvings < reading.copies.size(); ++halvings) {
            if (copies_[halvings]) continue;
            const Bitmap& bitmap = reading.copies[halvings];
            copies_[halvings] = device->Upload(bitmap);
            bytes_ += bitmap.pixels.size();
            device->loadedBytes += bitmap.pixels.size();
        }
        MarkUsed();
    }

    std::weak_ptr<Device> device_;
    Source source_;
    std::shared_ptr<ReadingThreads::Job> reading_;
    std::optional<std::list<Picture*>::iterator> readingPlace_;  // among those being read
    std::array<std::optional<SDL_Texture*>, kSizes> copies_;
    std::optional<std::list<Picture*>::iterator> place_;  // among the loaded
    Vec2 shownSize_;                                      // 0 once it has been drawn larger
    std::size_t bytes_ = 0;
    long lastUsed_ = 0;
    float texels_ = 0;  // of the largest copy
    bool opaque_ = false;
    bool shrunk_ = false;
    const bool isFile_;
};

SdlRenderer::SdlRenderer(std::unique_ptr<Surface> surface) : device_(std::make_shared<Device>(std::move(surface))) {}

SdlRenderer::~SdlRenderer() = default;

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::string& file, Vec2 shownSize) {
    if (access(file.c_str(), R_OK) != 0) return nullptr;
    auto picture = std::make_shared<Picture>(
        device_, [file] { return bitmaps::Load(file); }, shownSize, true);
    // On a watched screen, what is loaded is soon drawn.
    if (device_->surface->IsWatched()) picture->BeginReading();
    return picture;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Bitmap& bitmap) {
    return std::make_shared<Picture>(
        device_, [bitmap] { return bitmap; }, Vec2{0, 0}, false);
}

void SdlRenderer::BeginFrame() {
    SDL_Renderer* context = device_->Context();
    SetClip(std::nullopt);
    const long oldestKept = ++device_->frame - kFramesAlwaysKept;
    for (auto next = device_->reading.begin(); next != device_->reading.end();) (*next++)->TakeReading();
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

bool SdlRenderer::ReadsAhead() const {
    return device_->surface->IsWatched();
}

void SdlRenderer::ReadAhead(Texture* texture) {
    if (texture && ReadsAhead()) static_cast<Picture&>(*texture).ReadAhead();
}

void SdlRenderer::FinishReading() {
    device_->readers.Finish();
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
