/*
 * Opens the booster list with the wallet up to date, and on closing either replays a lost level or
 * leaves for the map.
 */
#include "shop/boost_shop_controller.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "effects/popup.h"
#include "level/game_lost.h"
#include "level/ui_game_play_handle.h"
#include "shop/buy_bosster.h"

namespace dunelark {

void BoostShopController::OnEnable() {
    Instance = this;
    ShowWallet();
    Get<Popup>()->Open();
}

void BoostShopController::ShowShop(TAB_IAP) {
    Get<Popup>()->Open();
}

void BoostShopController::UpdateCoinGemShop(bool playEffectCount) {
    ShopWindow::UpdateCoinGemShop(playEffectCount);
    list->OnUpdateNumboost();
}

void BoostShopController::closeButton() {
    // A recorded loss comes first, and its flag is cleared so that the next close is not taken for
    // one.
    if (GameTestConstan::_gameLostShow && GameLost::intance) {
        Get<Popup>()->Close();
        GameLost::intance->Replay();
        GameTestConstan::_gameLostShow = false;
    } else if (UIGamePlayHandle::Instance) {
        AudioManage::PlayButtonClick();
        UIGamePlayHandle::Instance->LoadMap();
    }
}

}  // namespace dunelark
