#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace dunelark {
class Game;
}

namespace driver {

// How the game stands.
struct GameState {
    int scene = -1;  // its build index
    double seconds = 0;
    int errors = 0;
    std::vector<std::string> missing;
};

// The whole game under the driver. A process can launch it once.
class GameDriver : public Driver {
public:
    GameDriver();
    ~GameDriver() override;

    // Starts the game on `device` and runs its first frame. Throws when the game refuses to start.
    void Launch();
    // As when the window is closed.
    void Quit();
    bool IsRunning() const { return game_ != nullptr; }

    GameState State() const;

private:
    std::unique_ptr<dunelark::Game> game_;
};

}  // namespace driver
