#pragma once

#include "support/play_test.h"

// A level of the fixture database, entered without the way through the title and the map.
class LevelTest : public PlayTest {
protected:
    // Stores the key of every lesson and hint, and of every food's announcement.
    static void SkipTutorials();

    // Launches the game if need be, and sets the level up as its pre-level screen does. Returns as the scene arrives.
    void LoadLevel(int level);
    // The same with the tutorials skipped, and on until the kitchen is open.
    void StartLevel(int level);
    void WaitForPlay();
};
