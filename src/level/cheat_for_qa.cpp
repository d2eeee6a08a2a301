/*
 * Keeps one testers' overlay alive across scenes. Update sets the visibility of the button and
 * window from the debug flag on every frame, and the window's buttons pass their work on to the
 * level controller or to the player's coins, gems and hearts.
 */
#include "level/cheat_for_qa.h"

#include "core/game_test_constan.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "level/level_controller.h"
#include "level/ui_game_play_handle.h"
#include "map/top_bar_map.h"

namespace dunelark::ExternalModules {
namespace {

constexpr int kCoinGift = 5000, kGemGift = 100;
constexpr float kWideRatio = 1.4f, kWindowDrop = 150;

void PressTestButton(int id) {
    // The handle's presence is the sign that a level is running; without it Current() is not
    // dereferenced.
    if (UIGamePlayHandle::Instance) LevelController::Current()->TestButton(id);
}

}  // namespace

void CheatForQA::Start() {
    if (Existing() != this) return object().Destroy();
    const Vec2 screen = engine::Screen::Size();
    // At 1920 by 1080 the ratio is 1.78, so the button sits at -150 and the window at -300; at
    // 1024 by 768 it is 1.33, giving -140 and -290.
    toggle->position.y = screen.x / screen.y > kWideRatio ? -150 : -140;
    window->position.y = toggle->position.y - kWindowDrop;
    RefreshLabel();
    object().KeepAcrossScenes();
}

void CheatForQA::Update() {
    toggle->SetActive(isDebugAndroid);
    // isOpen_ outlives a spell with the flag off, so the window comes back as it was left.
    window->SetActive(isDebugAndroid && isOpen_);
}

void CheatForQA::Toggle() {
    isOpen_ = !isOpen_;
    RefreshLabel();
}

void CheatForQA::RefreshLabel() {
    for (const Ref<engine::Text>& label : {toggleLabel, windowTitle}) label->SetText(isOpen_ ? "GameVar" : "None");
}

void CheatForQA::GameWin() {
    PressTestButton(LevelController::kTestWin);
}

void CheatForQA::GameLose() {
    PressTestButton(LevelController::kTestLoss);
}

void CheatForQA::AddCoins() {
    GameTestConstan::AddCoin(kCoinGift);
}

void CheatForQA::AddGems() {
    GameTestConstan::AddGem(kGemGift);
}

void CheatForQA::AddHeart() {
    if (!TopBarMap::Instance) return;
    GameTestConstan::AddHeart(GameTestConstan::maxHeart);
    TopBarMap::Instance->PlusHeart();
}

}  // namespace dunelark::ExternalModules
