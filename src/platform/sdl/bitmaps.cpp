/*
 * Turns PNG and JPEG data into rows of RGBA bytes and back, and prepares such bytes for drawing.
 * Load and Decode differ only in the stream they give to Read. The pixel functions keep no state
 * and count on rows without padding. Premultiply belongs before Halved and Shrunk, since these
 * average each channel by itself and would otherwise mix in the colour of transparent pixels.
 */
#include "platform/sdl/bitmaps.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace platform::bitmaps {
namespace {

constexpr int kChannels = 4, kAlpha = 3;

using OwnedStream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Gives nothing for a missing stream, another format or a failed decoding. The format checks put
// the stream back where it was, so loading starts at the first byte.
std::optional<Bitmap> Read(OwnedStream stream) {
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return std::nullopt;
    // The 0 tells SDL not to close the stream, which its owner does on return.
    OwnedSurface surface(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    // Pixels of four bytes leave no padding in SDL's rows, so the block is copied whole, before
    // the surface is freed.
    return Bitmap{surface->w, surface->h, {first, first + std::size_t(surface->pitch) * surface->h}};
}

}  // namespace

std::optional<Bitmap> Load(const std::string& file) {
    return Read({SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose});
}

std::optional<Bitmap> Decode(std::string_view bytes) {
    return Read({SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose});
}

OwnedSurface SurfaceOver(const Bitmap& bitmap) {
    // SDL asks for a writable pointer, hence the cast; drawing on this surface would change the
    // const bitmap.
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           8 * kChannels, bitmap.width * kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
}

std::string EncodePng(const Bitmap& bitmap) {
    const auto surface = SurfaceOver(bitmap);
    constexpr std::size_t kRoomForHeaders = 4096;
    // A stream over memory cannot grow, so the room is set aside beforehand: 100 by 50 pixels are
    // 20,000 bytes and get 44,096.
    std::string png(2 * bitmap.pixels.size() + kRoomForHeaders, '\0');
    const OwnedStream stream(SDL_RWFromMem(png.data(), int(png.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
    // The stream stands just behind the last byte written, which is the length of the PNG.
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

bool IsOpaque(const Bitmap& bitmap) {
    const std::uint8_t* end = bitmap.pixels.data() + bitmap.pixels.size();
    for (const std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += kChannels) {
        if (pixel[kAlpha] != 255) return false;
    }
    return true;
}

// Not to be done twice to one bitmap, as it would darken each time. Adding 127 rounds to the
// nearest: 200 at alpha 128 gives 25,727 / 255, which is 100.
void Premultiply(Bitmap& bitmap) {
    const std::uint8_t* end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += kChannels) {
        if (pixel[kAlpha] == 255) continue;
        for (int channel = 0; channel < kAlpha; ++channel)
            pixel[channel] = (pixel[channel] * pixel[kAlpha] + 127) / 255;
    }
}

// Odd sides round up, so 5 by 3 becomes 3 by 2. The last column or row is then paired with itself,
// which keeps reads inside the picture.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2};
    half.pixels.resize(std::size_t(half.width) * half.height * kChannels);
    const std::size_t pitch = std::size_t(bitmap.width) * kChannels;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < bitmap.height; y += 2) {
        const std::uint8_t* upper = &bitmap.pixels[y * pitch];
        const std::uint8_t* lower = y + 1 < bitmap.height ? upper + pitch : upper;
        for (int x = 0; x < bitmap.width; x += 2) {
            const int left = x * kChannels, right = std::min(x + 1, bitmap.width - 1) * kChannels;
            for (int c = 0; c < kChannels; ++c) {
                *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
            }
        }
    }
    return half;
}

namespace {

// Which source pixels each of `count` pixels covers along one side of `length`, and how much of each.
struct Span {
    int first = 0;
    std::vector<float> shares;
};

// Narrowing 5 pixels to 2 makes a step of 2.5. The first span starts at 0 with shares 0.4, 0.4,
// 0.2, the second at 2 with 0.2, 0.4, 0.4, so both use pixel 2. The shares of a span add up to 1,
// but for rounding.
std::vector<Span> Spans(int length, int count) {
    const double step = double(length) / count;
    std::vector<Span> spans(count);
    for (int i = 0; i < count; ++i) {
        // Held to the length, so that a rounding error cannot add a pixel beyond the side.
        const double start = i * step, end = std::min(double(length), start + step);
        Span& span = spans[i];
        span.first = int(start);
        for (int source = span.first; source < end; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(start, double(source));
            span.shares.push_back(float(covered / step));
        }
    }
    return spans;
}

}  // namespace

// A row at a time, so that it needs little more memory than the two pictures. A source row that two rows share is
// narrowed once.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height) {
    // The result is never larger than the source and never without pixels. The source itself needs
    // at least one pixel each way.
    width = std::clamp(width, 1, bitmap.width);
    height = std::clamp(height, 1, bitmap.height);
    const std::vector<Span> across = Spans(bitmap.width, width), down = Spans(bitmap.height, height);
    const std::size_t pitch = std::size_t(width) * kChannels;
    // Averages one source row across into `line`, left as floats so that rounding happens once,
    // after the rows are summed.
    const auto narrow = [&](int row, std::vector<float>& line) {
        const std::uint8_t* in = &bitmap.pixels[std::size_t(row) * bitmap.width * kChannels];
        float* out = line.data();
        for (const Span& columns : across) {
            const std::uint8_t* pixel = in + std::size_t(columns.first) * kChannels;
            float r = 0, g = 0, b = 0, a = 0;
            for (const float share : columns.shares) {
                r += share * pixel[0];
                g += share * pixel[1];
                b += share * pixel[2];
                a += share * pixel[kAlpha];
                pixel += kChannels;
            }
            *out++ = r;
            *out++ = g;
            *out++ = b;
            *out++ = a;
        }
    };
    Bitmap small{width, height};
    small.pixels.resize(pitch * height);
    std::vector<float> sums(pitch), line(pitch);
    int narrowed = -1;
    std::uint8_t* out = small.pixels.data();
    for (const Span& rows : down) {
        std::ranges::fill(sums, 0.f);
        for (std::size_t row = 0; row < rows.shares.size(); ++row) {
            const int source = rows.first + int(row);
            // Rows come in rising order, so only the one on a border between two spans can repeat,
            // and `line` still holds it.
            if (source != narrowed) narrow(narrowed = source, line);
            const float share = rows.shares[row];
            for (std::size_t i = 0; i < pitch; ++i) sums[i] += share * line[i];
        }
        for (const float sum : sums) *out++ = std::uint8_t(std::min(sum + 0.5f, 255.f));
    }
    return small;
}

}  // namespace platform::bitmaps
