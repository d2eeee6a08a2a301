/*
 * Opens and closes the starter pack's popup and decides what follows. The closing paths go through
 * Shrink, which clears the instance and passes the next step to the popup as a callback; one path
 * leads on to an interstitial, the other to nothing.
 */
#include "shop/iap_manager_starter_pack.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "effects/popup.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "map/ui_map_handle.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

using Game = GameTestSetting;

void NoteAdShown() {
    // Once cleared, nextshow_orLoading logs no further ad until the flag is set again elsewhere.
    Game::isAdsStaterPack = false;
    Game::OnLogEvent("Ads_StarterPack");
}

}  // namespace

void IAPManagerStarterPack::OnEnable() {
    instance = this;
    TimedOffer::OnEnable();
    Get<Popup>()->Open(Popup::Opening::SquashAndStretch);
}

engine::Routine IAPManagerStarterPack::IEOnShow() {
    co_await engine::EndOfFrame();
    Get<Popup>()->Open(Popup::Opening::SquashAndStretch);
}

void IAPManagerStarterPack::HideStarterPack() {
    if (UIMapHandle::Instance) engine::Time::SetScale(1);
    Shrink([] {
        // ReturnToLevel comes first so that it runs even for a player with the no-ads key. The
        // callback captures nothing, so it does not depend on this popup still existing.
        if (ReturnToLevel() || engine::Prefs::HasKey(keys::kNoAds)) return;
        UpLtvController::Instance()->showInterstitial({}, "StarterPack");
        NoteAdShown();
    });
}

void IAPManagerStarterPack::hideBuySP() {
    engine::Time::SetScale(1);
    Shrink({});
}

void IAPManagerStarterPack::Shrink(std::function<void()> then) {
    AudioManage::PlayButtonClick();
    // Cleared at once, so the offer no longer counts as open while it is still closing.
    instance = {};
    Get<Popup>()->Close(std::move(then));
}

void IAPManagerStarterPack::nextshow_orLoading() {
    if (ReturnToLevel() || engine::Prefs::HasKey(keys::kNoAds)) return;
    if (Game::isAdsStaterPack && GameSupportTestUI::OnTestGetNetworkStatus()) NoteAdShown();
}

void StarterPackControler::closeStarterPack() {
    engine::tween::Scale(this, 0, 0.2f).Eased(engine::Ease::InBack).Unscaled().OnComplete(this, [this] {
        object().Destroy();
    });
}

}  // namespace dunelark
