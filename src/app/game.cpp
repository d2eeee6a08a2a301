#include "app/game.h"

#include <malloc.h>

#include "core/common.h"
#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/save_repair.h"
#include "core/settings.h"
#include "effects/save_warning.h"
#include "engine/application.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "map/achievement_control.h"
#include "scenes/scenes.h"
#include "services/user_data_sync_task.h"

namespace dunelark {
namespace {

constexpr int kSmallestBlockGivenBack = 96 << 10, kSpareHeap = 4 << 20;

// The core knows none of the rules that listen to it.
void JoinCoreSignals() {
    UserDataSyncTask::StartTracking();
    Common::onDishCounted.ConnectForever(
        [](int number) { AchievementControl::AddScoreAchiment(AchievementType(number - 1), 1); });
}

}  // namespace

Game::Game(platform::Platform& platform, std::uint64_t seed) {
    // A large picture's memory goes back to the system at once; a small one's is used again for the next.
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockGivenBack);
    mallopt(M_TRIM_THRESHOLD, kSpareHeap);
    const std::string& saveFolder = platform.system().saveFolder;
    // The settings lie in the save's folder, which must first be one that the game can go into.
    engine::Prefs::RequireUsableFolder(saveFolder);
    Settings::Current = Settings::Load(saveFolder + "/" + Settings::kFileName);
    engine::Application::Startup(platform, seed);
    SaveWarning::Listen();
    try {
        ConnectDB::CheckUsable();
        engine::Prefs::Open(saveFolder, RepairSave);
    } catch (...) {
        engine::Application::Shutdown();
        throw;
    }
    JoinCoreSignals();
    RegisterScenes();
    engine::Scenes::Load(GameTestConstan::id_start);
}

Game::~Game() {
    engine::Application::Shutdown();
}

}  // namespace dunelark
