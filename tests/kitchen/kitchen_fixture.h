#pragma once

#include <fmt/core.h>

#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/control_pan.h"
#include "kitchen/station.h"
#include "kitchen/tap_queue.h"
#include "level/level_controller.h"
#include "support/level_test.h"

namespace dunelark {

using Setting = GameTestSetting;
namespace Prefs = engine::Prefs;
using Hands = std::pair<int, int>;

// The fixture's levels with every food open. At rank 1 a station cooks for 4 s, and a pan burns 10 s later.
inline constexpr int kFullBurgerMenu = 30, kFullBbqMenu = 70, kFullSeafoodMenu = 110, kFullSteakMenu = 150;

// The taps that make a dish; kWait waits for the pan or machine named after it.
constexpr int kWait = -1;
using Recipes = std::map<int, std::vector<int>>;

class KitchenTest : public LevelTest {
protected:
    // A level that lets nobody in and never ends.
    void StartEmptyKitchen(int level) {
        SkipTutorials();
        LoadEmptyKitchen(level);
    }
    void LoadEmptyKitchen(int level) {
        LoadLevel(level);
        LevelController::Current()->CusNum_Level = 0;
        WaitForPlay();
        LevelController::Current()->StopCountTimes();
    }

    static CharacterObject& Chef() { return *CharacterObject::Instance; }
    static Hands InHands() { return {Chef().idfoodL(), Chef().idfoodR()}; }
    static ClockManage& Slot(int pan, int slot) { return *StationAt(pan)._controPan->LstClock.at(slot); }
    static std::string NameOf(int station) { return fmt::format("station/{}", station); }

    void WaitForChef() {
        WaitUntil([] { return TapQueue::Size() == 0; });
    }
    // Taps it, and waits until the chef has been there.
    void Do(const std::string& name) {
        Tap(name);
        WaitForChef();
    }
    void Do(std::initializer_list<int> stations) {
        for (const int station : stations) Do(NameOf(station));
    }
    void WaitUntilReady(int station) {
        WaitUntil([&] { return StationAt(station)._clock->isComplete; });
    }
    void Cook(const std::vector<int>& taps) {
        for (auto tap = taps.begin(); tap != taps.end(); ++tap) {
            *tap == kWait ? WaitUntilReady(*++tap) : Do({*tap});
        }
    }
    // Leaves her holding the loose item.
    void Fry(int tray, int pan) {
        Do({tray});
        WaitUntilReady(pan);
        Do({pan});
    }
};

}  // namespace dunelark
