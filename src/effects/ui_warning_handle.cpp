/*
 * Runs a toast through a chain of steps: being enabled grows it in from nothing, and the end of
 * that motion schedules a slide that ends by deactivating it. The close button cuts in with a
 * shrink instead. The current tween sits in motion_, and both OnEnable and the button call
 * Interrupt first, so that a leftover step of an earlier showing cannot hide a new one.
 */
#include "effects/ui_warning_handle.h"

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "effects/scale_chain.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/ui_game_play_handle.h"
#include "map/ui_map_handle.h"

namespace dunelark {

namespace tween = engine::tween;
using UI = GameSupportTestUI;

namespace {

constexpr float kStaySeconds = 0.3f, kLeaveSeconds = 0.3f;

}  // namespace

void UIWarningHandle::OnSetText(std::string content) {
    txtContent->SetText(std::move(content));
}

void UIWarningHandle::Show(std::string content) {
    // Off and on again, so that OnEnable restarts the motion even when the toast is already up.
    SetActive(false);
    SetActive(true);
    OnSetText(std::move(content));
}

void UIWarningHandle::OnEnable() {
    Interrupt();
    tdy_ = object().WorldPosition().y;
    object().Scaled(0);
    txtContent->SetActive(true);
    motion_ = ScaleChain(this, {{UI::startScale, UI::timeStart, engine::Ease::OutBack}})
                  .With(tween::Fade(txtContent, UI::fadeAmount1, 0.5f))
                  .Then(tween::Scale(this, UI::realScale, UI::timeStart2))
                  .Unscaled()
                  .OnComplete(this, [this] { LeaveSoon(); });
}

void UIWarningHandle::Start() {
    for (const Ref<engine::Button>& button : {btnClose, btnOK}) {
        if (button) button->onClick.Connect(*this, &UIWarningHandle::OnClickCloseButton);
    }
}

// With neither screen present nothing is scheduled, and the toast stays until it is closed.
void UIWarningHandle::LeaveSoon() {
    if (UIMapHandle::Instance) {
        Invoke("UIDisable", kStaySeconds, [this] { UIDisable(); });
    } else if (UIGamePlayHandle::Instance) {
        Invoke("UIDisableGP", kStaySeconds, [this] { UIDisableGP(); });
    }
}

void UIWarningHandle::UIDisable() {
    SlideAway(0, [] {});
}

void UIWarningHandle::UIDisableGP() {
    // Slides one unit up, say from 2 to 3, and goes back to 2 once hidden, so that the next
    // OnEnable reads the same resting height.
    SlideAway(tdy_ + 1, [this] { object().SetWorldPosition({object().WorldPosition().x, tdy_}); });
}

void UIWarningHandle::SlideAway(float worldY, std::function<void()> then) {
    motion_ = tween::Sequence(this)
                  .Then(tween::MoveWorldY(this, worldY, kLeaveSeconds))
                  .With(tween::Fade(txtContent, UI::fadeAmount0, kLeaveSeconds));
    motion_.Unscaled().OnComplete(this, [this, then = std::move(then)] {
        SetActive(false);
        then();
    });
}

void UIWarningHandle::OnClickCloseButton() {
    Interrupt();
    // Must follow Interrupt, which turns taps back on; a second tap would start the shrink over.
    object().interactive = false;
    AudioManage::PlayButtonClick();
    if (imgBlack) imgBlack->SetActive(false);
    motion_ = tween::Scale(this, UI::endScale, UI::timeClose).Unscaled().OnComplete(this, [this] { SetActive(false); });
}

void UIWarningHandle::Interrupt() {
    motion_.Kill();
    CancelInvoke();
    object().interactive = true;
}

}  // namespace dunelark
