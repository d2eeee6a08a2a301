#include "app/game.h"

#include "core/connect_db.h"
#include "core/settings.h"
#include "engine/application.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "scenes/scenes.h"

namespace dunelark {
namespace {

constexpr int kFirstScene = 0;

}  // namespace

Game::Game(platform::Platform& platform, std::uint64_t seed) {
    const std::string& saveFolder = platform.system().saveFolder;
    Settings::Current = Settings::Load(saveFolder + "/" + Settings::kFileName);
    engine::Application::Startup(platform, seed);
    try {
        ConnectDB::CheckUsable();
        engine::Prefs::Open(saveFolder);
    } catch (...) {
        engine::Application::Shutdown();
        throw;
    }
    RegisterScenes();
    engine::Scenes::Load(kFirstScene);
}

Game::~Game() {
    engine::Application::Shutdown();
}

}  // namespace dunelark
