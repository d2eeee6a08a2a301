#pragma once

#include <cstddef>
#include <optional>

#include "kitchen/vocabulary.h"

// The taps that wait for the chef, first in, first out. The head stays until its action is done.
namespace dunelark::TapQueue {

struct Tap {
    int index;
    TapKind kind;
};

// Appends a tap, starts the chef if it is the only one, and leaves its kind in the level controller's TypePos.
void Add(int index, TapKind kind);

// Of the running level's queue; outside a level there is none, and it is empty.
std::size_t Size();
std::optional<Tap> Head();
void DropHead();

}  // namespace dunelark::TapQueue
