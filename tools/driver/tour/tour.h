#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "driver/game_driver.h"

namespace driver {

// Called while a screen is shown and has settled. Its name is unique and fit for a file: "shop-coins".
// It may look, and change the language, but should neither tap nor let much time pass.
using ScreenVisitor = std::function<void(const std::string& screen)>;

// Shows every screen of the game in turn, by taps where a player can reach it. The game must be freshly launched, on an
// empty save and the shipped database; the save is spoilt afterwards. `leg` is "all" or one part, such as "shop".
// A leg that cannot go on does not hold up the others, but the tour is refused at its end.
void TakeTour(GameDriver& driver, const ScreenVisitor& visit, std::string_view leg = "all");

}  // namespace driver
