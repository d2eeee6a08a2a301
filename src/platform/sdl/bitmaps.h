#pragma once

#include "platform/renderer.h"

// Work on pixels in memory.
namespace platform::bitmaps {

std::optional<Bitmap> Load(const std::string& file);
std::optional<Bitmap> Decode(std::string_view bytes);
std::string EncodePng(const Bitmap& bitmap);

bool IsOpaque(const Bitmap& bitmap);
void Premultiply(Bitmap& bitmap);
// Half as wide and half as high, each pixel the mean of four.
Bitmap Halved(const Bitmap& bitmap);
// Smaller, each pixel the mean of what it covers.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height);

}  // namespace platform::bitmaps
