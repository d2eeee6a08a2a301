#pragma once

#include <memory>

#include "platform/renderer.h"

struct SDL_Surface;

// Work on pixels in memory.
namespace platform::bitmaps {

using OwnedSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

std::optional<Bitmap> Load(const std::string& file);
std::optional<Bitmap> Decode(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);
// An SDL surface over the bitmap's pixels, which must outlive it; empty when SDL cannot make one.
OwnedSurface SurfaceOver(const Bitmap& bitmap);

bool IsOpaque(const Bitmap& bitmap);
void Premultiply(Bitmap& bitmap);
// Half as wide and half as high, each pixel the mean of four.
Bitmap Halved(const Bitmap& bitmap);
// Smaller, each pixel the mean of what it covers.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height);

}  // namespace platform::bitmaps
