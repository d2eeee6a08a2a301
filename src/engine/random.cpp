#include "engine/random.h"

#include <random>

// The standard fixes this generator's numbers but not those of its distributions, so the ranges are cut by hand.
namespace engine::Random {

namespace {

std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Range(float min, float max) {
    constexpr int kSteps = 1 << 23;
    return min + (max - min) * (static_cast<float>(Range(0, kSteps)) / kSteps);
}

}  // namespace engine::Random
