#pragma once

#include "scenes/kit/kit.h"

namespace dunelark::kit {

// The night that a prize is shown against. It covers the screen whatever its parent's size and scale, and swallows
// taps.
Object& Dusk(Object& parent, std::string name = "dusk");

// The click, for tappable things whose rule makes no sound of its own: one object, or a screen's named ones.
Object& AddClick(Object& tappable);
void AddClicks(Object& screen, std::initializer_list<std::string_view> names);

// A well behind a list, whose rim the rows slide under.
void SinkList(engine::ScrollView& list);

}  // namespace dunelark::kit
