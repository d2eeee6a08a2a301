/*
 * Shows the timed offer as a popup, leaves it by closing the popup and then returning to the
 * level, and pays its bundle straight into the saved coins and gems.
 */
#include "shop/ui_special_offer_handle.h"

#include "core/audio_manage.h"
#include "core/counts.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/time/time.h"

namespace dunelark {

using Game = GameTestSetting;

void UISpecialOfferHandle::OnEnable() {
    Instance = this;
    TimedOffer::OnEnable();
    imgBG->Scaled(Game::isSceneIPAD ? 0.9f : 1.1f);
    Get<Popup>()->panel->SetLocalPosition({0, -40});
    Get<Popup>()->Open();
}

void UISpecialOfferHandle::HideSO() {
    AudioManage::PlayButtonClick();
    // Set before the popup closes, so the level is returned to at normal speed.
    engine::Time::SetScale(1);
    Get<Popup>()->Close([] { ReturnToLevel(); });
}

void UISpecialOfferHandle::addCoinGem() {
    UserDataUtils::SetInt(keys::kCoins, AddCount(engine::Prefs::GetInt(keys::kCoins), Game::CoinSpecialOffer));
    UserDataUtils::SetInt(keys::kGems, AddCount(engine::Prefs::GetInt(keys::kGems), Game::GemSpecialOffer));
}

}  // namespace dunelark
