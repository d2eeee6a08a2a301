#pragma once

#include <string_view>

#include "platform/geometry.h"

// The options that the game and its driver share. A bad one throws, saying what it takes.
namespace dunelark {

// The folder need not exist yet.
void RequireFolderName(std::string_view saveFolder);
// "1280x720"
platform::Vec2 ParseScreenSize(std::string_view text);

}  // namespace dunelark
