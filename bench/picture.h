/*
 * Paints the pixels of the picture and works out where each sprite is in a given frame, with no
 * state and no drawing. Both yardstick loops take their bitmaps and places from here, so they
 * differ only in how they draw. The same arguments give the same result, which makes runs
 * comparable.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/renderer.h"

// The yardstick's picture: a background and 150 moving sprites.
namespace bench {

using platform::Bitmap;
using platform::Vec2;

inline constexpr Vec2 kScreen{1280, 720};
inline constexpr int kSprites = 150, kLooks = 10, kPictureFrames = 200;
inline constexpr float kSpriteSize = 96, kDensity = 1.5f, kFrameSeconds = 1.f / 60;

// Opaque, or a disc with a soft edge.
inline Bitmap Paint(Vec2 size, int look, bool disc) {
    Bitmap bitmap{int(size.x * kDensity), int(size.y * kDensity)};
    // The size has to match what the loops write, as `out` is not checked: 1920 * 1080 * 4 =
    // 8294400 bytes for the background.
    bitmap.pixels.resize(std::size_t(bitmap.width) * bitmap.height * 4);
    const Vec2 centre = size * kDensity / 2.f;
    auto out = bitmap.pixels.begin();
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float cover =
                disc ? std::clamp((centre.x - std::hypot(x - centre.x, y - centre.y)) / 4, 0.f, 1.f) : 1;
            // Red, green, blue, alpha, the byte order of the loops' textures. The cast wraps: x =
            // 300 is stored as 44.
            for (const int channel : {x, y, 25 * look, int(255 * cover)}) *out++ = std::uint8_t(channel);
        }
    }
    return bitmap;
}

inline Bitmap Background() {
    return Paint(kScreen, 0, false);
}

inline Bitmap Disc(int look) {
    return Paint(Vec2{kSpriteSize}, look, true);
}

// From the middle of the screen.
inline Vec2 PlaceOf(int sprite, long frame) {
    const float angle = float(sprite) + float(frame) * kFrameSeconds;
    return Vec2(sprite % 15 - 7, sprite / 15 - 4.5) * Vec2{80, 64} + Vec2{std::cos(angle), std::sin(angle)} * 20.f;
}

}  // namespace bench
