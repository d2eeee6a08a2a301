/*
 * Keeps the coin and gem counters level with the wallet, by counting or at once, and sends the
 * player back to the level's prompts or the pre-level screen.
 */
#include "shop/shop_window.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "engine/ui/text.h"
#include "level/level_screen.h"
#include "level/ui_game_play_handle.h"
#include "map/map_controller.h"
#include "map/top_bar_map.h"

namespace dunelark {
namespace {

constexpr float kCountSeconds = 1;

void CountTo(int balance, const Ref<engine::Text>& label, engine::Tween& count) {
    count.Kill();
    // Counts from what the label shows, so a count cut short goes on from there. The text must
    // begin with a number, or std::stoi throws.
    const int shown = std::stoi(label->GetText());
    if (shown == balance) return;
    count = GameSupportTestUI::OnPlayCountEffect(shown, balance, kCountSeconds, label);
    AudioManage::AudioClick(sounds::kReward);
}

}  // namespace

void ShopWindow::UpdateCoinGemShop(bool playEffectCount) {
    if (playEffectCount) {
        CountTo(GameTestConstan::GetGem(), txtGems, gemCount_);
        CountTo(GameTestConstan::GetCoin(), txtCoins, coinCount_);
    } else {
        ShowWallet();
    }
    if (TopBarMap::Instance) TopBarMap::Instance->UpdateCoinsGemEffect();
}

void ShopWindow::ShowWallet() {
    // A count still running would overwrite the numbers set below.
    coinCount_.Kill();
    gemCount_.Kill();
    txtCoins->SetNumber(GameTestConstan::GetCoin());
    txtGems->SetNumber(GameTestConstan::GetGem());
}

bool ReturnToLevelPrompts() {
    const Ref<UIGamePlayHandle> level = UIGamePlayHandle::Instance;
    if (!level) return false;
    level->ReopenBoosterPurchase();
    // Only this call decides the result; a reopened purchase alone still gives false.
    return level->ReopenPendingOffer();
}

void ReturnToPreLevelScreen() {
    // The flag is cleared even when there is no map to return to.
    if (std::exchange(GameTestSetting::isBuyBosster, false) && MapController::instance) {
        MapController::instance->levelScreen->Open();
    }
}

}  // namespace dunelark
