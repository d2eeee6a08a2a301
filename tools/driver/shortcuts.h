#pragma once

#include "driver/driver.h"

// Ways into the game that no player has, for tests and the tour.
namespace driver {

// Stores the key of every lesson and hint, and of every food's announcement.
void SkipTutorials();

// Sets a level up as its pre-level screen does, and returns as its scene arrives.
void EnterLevel(Driver& driver, int level);

}  // namespace driver
