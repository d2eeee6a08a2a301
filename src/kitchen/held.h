#pragma once

#include "kitchen/vocabulary.h"

namespace dunelark {

enum class Hand { Left, Right };
inline constexpr Hand kBothHands[] = {Hand::Left, Hand::Right};

// The assembly marks: what has gone into an item so far.
namespace mark {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kMain = 1;    // the patty, sausage, meat or shrimp
inline constexpr unsigned kSecond = 2;  // a bun, corn or cucumber
inline constexpr unsigned kThird = 4;   // lettuce or ketchup
inline constexpr unsigned kFourth = 8;  // tomato
}  // namespace mark

// What one of the chef's hands holds. A loose item, fresh from a pan, has the dish id of an empty hand.
struct Held {
    int dish = 0;
    TypeFood kind = TypeFood::NONE;
    unsigned marks = mark::kNone;
    bool busy = true;

    bool Has(unsigned wanted) const { return (marks & wanted) == wanted; }
    bool operator==(const Held&) const = default;
};

}  // namespace dunelark
