/*
 * Walks the player through the map's hints and passes the taps on to the level screen, the map and
 * the upgrade screen. SetStep records the step and shows its overlay; the handlers do the real
 * action and then move to another step or hide the object. levelScreen must be set before the
 * handlers that use it run.
 */
#include "tutorial/tutorial_map.h"

#include "core/audio_manage.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "level/level_screen.h"
#include "map/manage_level.h"
#include "map/ui_cupcake_btn_handle.h"
#include "map/ui_map_handle.h"
#include "map/ui_naviagte_button_handle.h"
#include "tutorial/pages.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {

namespace Prefs = engine::Prefs;

void TutorialMap::Awake() {
    instance = this;
    UpgradeScreen::onRecommended.Connect(*this, &TutorialMap::OnRecommended);
}

void TutorialMap::SetStep(int step) {
    CurrentStep = step;
    // The truck's overlay waits for the scroll in ShowTruck. A step out of range is recorded and
    // changes no overlay.
    if (step == map_step::kTruck) {
        StartRoutine(ShowTruck());
    } else if (step >= 0 && step < map_step::kCount) {
        ActiveTutorial(step);
    }
}

void TutorialMap::ActiveTutorial(int number) {
    AudioManage::PlayButtonClick();
    ShowOnly(ObjTutorial, number);
}

// The pre-level screen

void TutorialMap::ClickbntPlay() {
    if (instance && !Prefs::HasKey(keys::kTutorialMap)) UserDataUtils::SetString(keys::kTutorialMap, "Ok");
    levelScreen->ClickButton();
    SetActive(false);
}

void TutorialMap::NextStep() {
    Invoke("PleassWait", 0.5f, [this] { SetStep(map_step::kPlay); });
}

void TutorialMap::OnSetGoalTutorial() {
    levelScreen->OnShowGoalLevel();
    SetStep(map_step::kStars);
}

// A booster that is out of stock leads to the shop instead, and the hint must not stay over that.
void TutorialMap::ChooseBooster(void (LevelScreen::*tap)()) {
    (*levelScreen.*tap)();
    // If the tap took a booster, the step is kBoosterChosen by now.
    if (CurrentStep != map_step::kBoosterChosen) SetActive(false);
}

// The first upgrade

void TutorialMap::OnClickUpgrade() {
    if (!Prefs::HasKey(keys::kTutorialUpgrade)) SetStep(map_step::kMapUpgradeButton);
}

void TutorialMap::UpgradeClick() {
    SetStep(map_step::kUpgradesOpening);
    UIMapHandle::Instance->onShowUpgradeBurger();
    StartRoutine(PointAtPurchase());
}

engine::Routine TutorialMap::PointAtPurchase() {
    // Gives the upgrade screen half a second to open before the overlay points into it.
    co_await engine::Seconds(0.5f);
    SetStep(map_step::kBuyUpgrade);
}

// With nothing selected there is no button to press, so the lesson is over.
void TutorialMap::OnRecommended(int item) {
    // The signal stays connected while the hints are hidden, and then it must not mark the lesson
    // as done.
    if (item != 0 || !IsActive()) return;
    UserDataUtils::SetString(keys::kTutorialUpgrade, "Ok");
    SetActive(false);
}

void TutorialMap::CloseUpgrade() {
    if (UIUpgradeHandle::Instance) UIUpgradeHandle::Instance->OnClickCloseButton();
    if (!levelScreen->IsActiveSelf()) levelScreen->Open();
    SetActive(false);
}

void TutorialMap::OnSettingButton() {
    // Clearing first keeps a repeated call from adding a second handler; it also drops whatever
    // handlers the button had.
    btnUpgrade->onClick.Clear();
    btnUpgrade->onClick.Connect(this, [this] {
        if (UIUpgradeHandle::Instance) SetActive(false);
    });
}

// The map itself

void TutorialMap::OnShowAvatar() {
    ManageLevel::Instance->avatar->SetActive(true);
}

engine::Routine TutorialMap::ShowTruck() {
    UINaviagteButtonHandle::Instance->scrollToIceCreamTruck();
    co_await engine::Seconds(0.7f);
    ActiveTutorial(map_step::kTruck);
}

void TutorialMap::OnReceiveCupCake() {
    UICupcakeBtnHandle::Instance->onReceiveCupcakeBtnClick();
    SetActive(false);
}

}  // namespace dunelark
