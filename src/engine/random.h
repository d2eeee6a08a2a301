#pragma once

#include <cstdint>

// The game's one source of chance. The same seed gives the same game.
namespace engine::Random {

void Seed(std::uint64_t seed);
// From `min` up to, but not including, `max`; `min` when the two are equal.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace engine::Random
