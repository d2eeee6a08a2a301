#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/keys.h"

namespace dunelark {

// Sums of what the game keeps: the wallet, a stock, a count, a level's coins. Each is taken in 64 bits, which no two
// ints overflow, and held within what the save keeps, so that no data can make it wrap.

// The wallet, a stock or a count plus `amount`, from 0 to the largest count.
constexpr int AddCount(std::int64_t count, std::int64_t amount) {
    return int(std::clamp<std::int64_t>(count + amount, 0, keys::kLargestCount));
}

// A level's goal measure plus `amount`: held below the largest count, while waste may take the coins under 0.
constexpr int AddToMeasure(std::int64_t measure, std::int64_t amount) {
    return int(std::clamp<std::int64_t>(measure + amount, std::numeric_limits<int>::min(), keys::kLargestCount));
}

}  // namespace dunelark
