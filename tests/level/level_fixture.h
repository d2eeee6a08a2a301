#pragma once

#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "level/level_controller.h"
#include "support/level_test.h"

namespace dunelark {

using driver::Outcome;
using driver::Skill;
using Setting = GameTestSetting;
using Wallet = GameTestConstan;
namespace Prefs = engine::Prefs;

// The fixture's burger levels, by what they ask.
inline constexpr int kCustomerLevel = 16, kTimeLevel = 2, kLikeLevel = 8;
inline constexpr int kNoAngerLevel = 11, kNoBurnLevel = 20, kNoWasteLevel = 17, kTimedNoWasteLevel = 14;

class LevelPlay : public LevelTest {
protected:
    // Lets the level run out with nobody served.
    void IdleUntil(std::string_view button) { WaitFor(button, 120); }
    void Lose() {
        IdleUntil("offer/close");
        Tap("offer/close");
        WaitFor("lose/replay");
    }
    // Ends a coin level at once, with these takings.
    void WinWith(int coins) {
        Setting::Current_Coins = coins;
        LevelController::Current()->EndGame();
        WaitUntil([&] { return Shows("win"); });
    }
    void ThrowSomethingAway() {
        Tap("station/4");
        Tap("station/2");
    }
    void WaitForDecision() { WaitUntil(LevelController::IsDeciding, 120); }
    void WaitForCustomerAtBar() {
        WaitUntil([&] {
            return std::ranges::any_of(State().customers, [](const auto& each) { return !each.wants.empty(); });
        });
    }
};

}  // namespace dunelark
