#include "driver/game_driver.h"

#include "app/game.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"

namespace driver {

GameDriver::GameDriver() = default;

GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    game_ = std::make_unique<dunelark::Game>(device, seed);
    // This brings in the first scene, and takes no time.
    engine::Application::RunFrame(0);
}

void GameDriver::Quit() {
    game_.reset();
}

GameState GameDriver::State() const {
    return {.scene = engine::Scenes::ActiveIndex(),
            .seconds = SecondsRun(),
            .errors = int(engine::Faults::Errors().size()),
            .missing = engine::Faults::Missing()};
}

}  // namespace driver
