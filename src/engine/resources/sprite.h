#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace platform {
struct Bitmap;
class Texture;
}  // namespace platform

namespace engine {

struct SpriteData;

// A picture, cheap to copy. Its pixels are read only when it is drawn.
class Sprite {
public:
    // The edges of a nine-slice picture that do not stretch.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Border&) const = default;
    };

    struct Tile;

    Sprite() = default;
    // Packaged art, by path without regard to case: image->sprite = "icons/coin".
    // A missing one is empty, and is logged and counted; an empty path is no picture and no fault.
    Sprite(std::string_view path);
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}
    // A picture made at run time, a pixel to a canvas unit.
    Sprite(std::string name, platform::Bitmap bitmap);
    // Plain white, to be tinted.
    static Sprite Solid();

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    std::string Name() const;  // the last part of its path
    Vec2 Size() const;         // in canvas units
    Border Slices() const;
    platform::Texture* Texture() const;
    // A backdrop has these in place of a texture, and only an Image can show it.
    std::span<const Tile> Tiles() const;

private:
    std::shared_ptr<SpriteData> data_;
};

struct Sprite::Tile {
    Sprite picture;
    Rect place;  // in the backdrop, 0 to 1 from its top left
    Rect uv;     // the part of `picture` that goes there
};

}  // namespace engine
