#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace dunelark {

// The game, wired to a platform, from its launch to its end. Its frames are run through engine::Application.
class Game {
public:
    // Throws, with a message for the player and the save untouched, when the game cannot start.
    Game(platform::Platform& platform, std::uint64_t seed);
    Game(const Game&) = delete;
    ~Game();
};

}  // namespace dunelark
