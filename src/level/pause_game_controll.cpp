/*
 * Runs the pause popup and the two-answer question popup that goes with it. ShowPause locks the
 * exits until the opening has finished; after that, continue and replay act directly, while
 * quitting first raises the question. Its yes answer closes the pause popup and goes through
 * BackWorldMap, which charges the heart and loads the map. The question's other pair of answers
 * serves a lost level, trading gems for a heart or going back to the map.
 */
#include "level/pause_game_controll.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "effects/audio_switch.h"
#include "effects/popup.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/game_lost.h"
#include "level/ui_game_play_handle.h"
#include "shop/shop_controller.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using Setting = GameTestSetting;

}  // namespace

void PauseGameControll::OnEnable() {
    Setting::StopAllAudio();
    Setting::OnPauseGame();
    // Both switches are read anew on each enabling, so the icons drawn next match what is stored.
    isSound = AudioManage::IsSoundOn();
    isMusic = AudioManage::IsMusicOn();
    ShowSwitches();
}

void PauseGameControll::ShowPause() {
    Instance = this;
    // Locked before the popup starts to open and released by Open's callback, so a tap during the
    // animation can't leave the level.
    SetSettled(false);
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Open([this] { SetSettled(true); });
    Get<Popup>()->WhenSprung([this] { ShowObject(); });
}

void PauseGameControll::SetSettled(bool settled) {
    // The flag guards the methods and interactable guards the buttons; change them together here,
    // so that neither lets through what the other holds back.
    isInstant = settled;
    for (const Ref<engine::Button>& exit : exits) exit->interactable = settled;
}

void PauseGameControll::ShowObject() {
    // A player with the no-ads key gets neither the interstitial nor its log event.
    if (Prefs::HasKey(keys::kNoAds)) return;
    UpLtvController::Instance()->showInterstitial({}, "PauseGame");
    Setting::OnLogEvent("Ads_PauseGame");
}

void PauseGameControll::HidePause() {
    // Leaves isInstant as it is. PopupPause::btnYes relies on this: it hides the popup first, and
    // BackWorldMap still needs the flag set.
    Instance = nullptr;
    AudioManage::PlaySoundSlide();
    Get<Popup>()->Close();
}

void PauseGameControll::ContinusGame() {
    if (!isInstant) return;
    Setting::PlayAllAudio();
    AudioManage::PlayButtonClick();
    // TopBar::PauseGame refuses to open while this flag is set, so it must be cleared for the next
    // pause.
    Setting::isPauseGame = false;
    Setting::UnPauseGame();
    HidePause();
    // A loss that is already marked when the player continues is shown now, after the pause popup
    // has begun to close.
    if (Setting::isGameLose) UIGamePlayHandle::Instance->ShowLosePopup();
}

void PauseGameControll::ResetGame() {
    if (!isInstant) return;
    Setting::PlayAllAudio();
    AudioManage::PlayButtonClick();
    HidePause();
    UIGamePlayHandle::Instance->ReloadLevel();
}

void PauseGameControll::ClickBackMap() {
    if (!isInstant) return;
    AudioManage::PlayButtonClick();
    _warning->ShowWarning();
}

void PauseGameControll::BackWorldMap() {
    // Tests and clears the flag in one step, so a second call finds it false and can't charge
    // another heart.
    if (!std::exchange(isInstant, false)) return;
    EndPreLevelBoosters();
    ChargeHeart();
    // Written just when the key is absent, so existing progress is kept; the level number is then
    // taken from the highest level passed before the map loads.
    if (!Prefs::HasKey(keys::kLevels)) UserDataUtils::SetInt(keys::kLevels, 1);
    Setting::Num_Levels = GameTestConstan::getMaxLevelPassed();
    UIGamePlayHandle::Instance->LoadMap();
    Setting::UnPauseGame();
}

// The switches are stored at once, but heard only when the popup closes.

void PauseGameControll::SettingSound() {
    AudioManage::PlayButtonClick();
    // Flips the member and hands on the new value, so the switch drawn below agrees with the
    // stored one.
    AudioManage::SettingSound(isSound = !isSound);
    Setting::StopAllAudio();
    ShowSwitches();
}

void PauseGameControll::SettingMusic() {
    AudioManage::PlayButtonClick();
    AudioManage::SettingMusic(isMusic = !isMusic);
    Setting::StopAllAudio();
    ShowSwitches();
}

void PauseGameControll::ShowSwitches() {
    ShowSwitch(*btnSound, *imgSettingSound, "Sound", isSound);
    ShowSwitch(*btnMusic, *imgSettingMusic, "Music", isMusic);
}

void PopupPause::ShowWarning() {
    AudioManage::PlayButtonClick();
    // The text is optional, since the same class serves popups without a level line.
    if (txtLevel) txtLevel->SetTerm("result.level", {std::to_string(Setting::Num_Levels)});
    SetActive(true);
    Get<Popup>()->Open();
}

void PopupPause::HideWarning() {
    Get<Popup>()->Close();
}

void PopupPause::btnYes() {
    AudioManage::PlayButtonClick();
    HideWarning();
    PauseGameControll& pause = *UIGamePlayHandle::Instance->gamePause;
    pause.HidePause();
    pause.BackWorldMap();
}

void PopupPause::btnNo() {
    AudioManage::PlayButtonClick();
    HideWarning();
}

void PopupPause::btnYesLost() {
    AudioManage::PlayButtonClick();
    UIGamePlayHandle& hub = *UIGamePlayHandle::Instance;
    // Spend checks and pays in one call. With at least 5 gems the heart is added before Replay
    // runs; with 4, nothing is taken and the player is led to the gem shop if the network check
    // passes.
    if (GameTestConstan::Spend({.gems = kHeartPrice})) {
        GameTestConstan::AddHeart(1);
        SetActive(false);
        return hub.gameLost->Replay();
    }
    hub.gameLost->HideGamelose();
    HideWarning();
    if (!hub.CheckNetwork()) return;
    hub.OnShowShop(TAB_IAP::GEM);
    // Marks this shop visit as one that began with wanting a heart.
    hub.shopController->isBuyHeart = true;
}

void PopupPause::btnNoLost() {
    AudioManage::PlayButtonClick();
    UIGamePlayHandle::Instance->gameLost->BackMap();
    HideWarning();
}

}  // namespace dunelark
