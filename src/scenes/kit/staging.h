#pragma once

#include "scenes/kit/kit.h"

namespace dunelark::kit {

// The night that a prize is shown against. It covers the screen whatever its parent's size and scale, and swallows
// taps.
Object& Dusk(Object& parent, std::string name = "dusk");

// A well behind a list, whose rim the rows slide under.
void SinkList(engine::ScrollView& list);

}  // namespace dunelark::kit
