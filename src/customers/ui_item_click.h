#pragma once

#include "engine/input/pointer.h"

namespace dunelark {

// Takes the presses on a dish of an order bubble and does nothing with them.
class UIItemClick : public engine::PointerHandler {};

}  // namespace dunelark
