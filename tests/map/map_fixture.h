/*
 * Puts a player's progress into the stored preferences and opens the map on it. Reach has to come
 * before OpenMap, because the launch reads what was stored, and OpenLevel needs the map to be on
 * screen already.
 */
#pragma once

#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "support/level_test.h"

// The map of a player who is past its lessons and offers.
class MapTest : public LevelTest {
protected:
    using Game = dunelark::GameTestSetting;
    using Player = dunelark::GameTestConstan;

    static void Reach(int level) {
        namespace keys = dunelark::keys;
        SkipTutorials();
        engine::Prefs::SetInt(keys::kLevels, level);
        engine::Prefs::SetInt(keys::kUnlockCupcakeMap, 1);
        // Marked as seen, so that no lesson or unlock notice covers the map.
        for (const char* key : {keys::kTutorialMap, keys::kTutorialUpgrade, keys::kUnlockNofire, keys::kUnlockTimer,
                                keys::kUnlockPrice}) {
            engine::Prefs::SetString(key, "OK");
        }
    }

    void OpenMap() {
        Launch();
        LeaveTitle();
    }

    // Without the daily bonus, and on until the zoom is over.
    void LeaveTitle() {
        WaitAndTap("title/play");
        WaitForScene(Player::id_map);
        Frame();
        Game::isPlayGame = false;
        Wait(2.2);
    }

    void OpenLevel(int level) {
        WaitAndTap("map/level/" + std::to_string(level));
        WaitFor("prelevel/play");
    }

    static void SetAgo(const char* key, double seconds) {
        // Negative seconds give a stamp in the future, as if the clock had been set back.
        engine::Prefs::SetString(key, (engine::DateTime::Now() - seconds).ToString());
    }
};
