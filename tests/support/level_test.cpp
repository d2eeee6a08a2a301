/*
 * Enters a level directly: StartLevel stores the tutorial keys before LoadLevel launches the game,
 * then waits for play.
 */
#include "support/level_test.h"

#include "core/connect_db.h"
#include "core/game_test_setting.h"
#include "driver/shortcuts.h"
#include "level/level_controller.h"

using namespace dunelark;
using Setting = GameTestSetting;

void LevelTest::SkipTutorials() {
    driver::SkipTutorials();
}

void LevelTest::LoadLevel(int level) {
    // A second call in the same game skips the launch and the loading of data, and only enters the
    // level.
    if (!IsRunning()) {
        Launch();
        WaitFor("title/play");
        ConnectDB::LoadDataGame();
        ConnectDB::InitStar();
    }
    driver::EnterLevel(*this, level);
}

void LevelTest::StartLevel(int level) {
    SkipTutorials();
    LoadLevel(level);
    WaitForPlay();
}

void LevelTest::WaitForPlay() {
    WaitUntil([] { return Setting::isStartGame && !LevelController::IsDeciding(); });
}
