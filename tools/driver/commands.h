#pragma once

#include <string>
#include <string_view>

#include "driver/game_driver.h"

namespace driver {

// Carries out one line of docs/driver.md, and returns its answer as one line of JSON.
std::string Execute(GameDriver& driver, std::string_view line);

}  // namespace driver
