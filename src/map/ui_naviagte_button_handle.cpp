/*
 * Moves the restaurant map sideways by tweening its scroll position, and slides the navigation
 * panel in and out. Trips to a restaurant go through TravelTo, which starts the scroll and then
 * flips the panel; the truck shortcut and the long sweep call Scroll directly. They share
 * scrollPos, the starting point of each tween, which is rewritten at every step.
 */
#include "map/ui_naviagte_button_handle.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "effects/scale_chain.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/scroll_view.h"
#include "map/ui_cupcake_btn_handle.h"

namespace dunelark {

namespace tween = engine::tween;
using UI = GameSupportTestUI;

namespace {

constexpr float kOpenWorldY = -5, kClosedWorldY = -8;
constexpr float kTruckPlace = 0.2f;
constexpr Vec2 kWarningAtRest{75, 0}, kWarningGone{75, 65};

}  // namespace

void UINaviagteButtonHandle::Start() {
    scrollPos = scrollMap->NormalizedPosition().x;
    const int level = engine::Prefs::GetInt(keys::kLevels);
    // Each of these constants is the last level of the restaurant before, so a lock goes once the
    // player's level is past it.
    navBBQLockImg->SetActive(level <= GameTestConstan::level_Rest1);
    navSeafoodLockImg->SetActive(level <= GameTestConstan::level_Rest2);
    navSteakHouseLockImg->SetActive(level <= GameTestConstan::level_Rest3);
}

void UINaviagteButtonHandle::ToggleButton() {
    AudioManage::PlayButtonClick();
    if (GameTestSetting::isSceneIPAD) object().Scaled(0.75f);
    isShown = !isShown;
    imgBlack->SetActive(isShown);
    exitBtn->SetActive(isShown);

    // A tall screen would still show the closed panel's top.
    navPanel->SetActive(true);
    navPanel->interactive = isShown;
    slide_.Kill();
    // The callback reads isShown when the slide ends, so the panel is hidden after closing and
    // stays active after opening.
    slide_ = tween::MoveWorldY(navPanel, isShown ? kOpenWorldY : kClosedWorldY, 0.3f).OnComplete(this, [this] {
        navPanel->SetActive(isShown);
    });
}

void UINaviagteButtonHandle::scrollToBurger() {
    scrollPos = scrollMap->NormalizedPosition().x;
    TravelTo(landing(kBurgerRestaurant));
}

void UINaviagteButtonHandle::scrollToBBQ() {
    TravelTo(landing(kBbqRestaurant));
}

void UINaviagteButtonHandle::scrollToSeafood() {
    TravelTo(landing(kSeafoodRestaurant));
}

void UINaviagteButtonHandle::scrollToSteakHouse() {
    TravelTo(landing(kSteakHouseRestaurant));
}

void UINaviagteButtonHandle::TravelTo(float place) {
    Scroll(place, 1);
    ToggleButton();
}

void UINaviagteButtonHandle::scrollToIceCreamTruck() {
    AudioManage::PlayButtonClick();
    if (engine::Prefs::GetInt(keys::kLevels) < UICupcakeBtnHandle::kUnlockLevel) return WarnOfLockedTruck();
    scrollPos = scrollMap->NormalizedPosition().x;
    Scroll(kTruckPlace, 1);
}

void UINaviagteButtonHandle::ScrollToLevel() {
    scrollPos = 0;
    Scroll(1, 10);
}

// Storing every step in scrollPos means that a scroll cut short by another hands over the place it
// had reached.
void UINaviagteButtonHandle::Scroll(float place, float seconds) {
    scroll_.Kill();
    scroll_ = tween::Value(this, scrollPos, place, seconds, [this](float position) {
                  scrollMap->SetNormalizedPosition({scrollPos = position, 1});
              }).Unscaled();
}

void UINaviagteButtonHandle::WarnOfLockedTruck() {
    // The flag falls only at the end of UIDisable, so further presses are ignored while the
    // warning grows, waits 0.3 seconds and fades.
    if (std::exchange(showWarning, true)) return;
    cupcakeWarning->Scaled(0).SetActive(true);
    ScaleChain(cupcakeWarning, {{UI::startScale, UI::timeStart, engine::Ease::OutBack}})
        .With(tween::FadeGroup(cupcakeWarning, 1, 0.5f))
        .Then(tween::Scale(cupcakeWarning, UI::realScale, UI::timeStart2))
        .Unscaled()
        .OnComplete(this, [this] { Invoke("UIDisable", 0.3f, [this] { UIDisable(); }); });
}

void UINaviagteButtonHandle::UIDisable() {
    tween::Sequence(cupcakeWarning)
        .Then(tween::FadeGroup(cupcakeWarning, 0, 0.3f))
        .With(tween::MoveLocal(cupcakeWarning, kWarningGone, 0.3f))
        .Unscaled()
        .OnComplete(this, [this] {
            cupcakeWarning->SetActive(false);
            // Leaving took the warning from y 0 to y 65, and showing it scales and fades but does
            // not move it, so it is put back here.
            cupcakeWarning->SetLocalPosition(kWarningAtRest);
            showWarning = false;
        });
}

}  // namespace dunelark
