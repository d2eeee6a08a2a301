/*
 * Drives the panel's scale and the overlay's alpha with tweens kept in three handles. Open and
 * Close both begin with Reset, which kills all three, so an earlier transition never works against
 * the new one. The closing flag turns away a second Close and keeps OnDisable from cutting off a
 * close that is under way.
 */
#include "effects/popup.h"

#include "core/game_support_test_ui.h"
#include "effects/scale_chain.h"
#include "engine/ui/image.h"

namespace dunelark {

namespace tween = engine::tween;
using UI = GameSupportTestUI;

void Popup::Open(Opening opening, std::function<void()> onOpened) {
    Reset();
    panel->scale = UI::zezoScale;
    float fadeDelay = 0;
    if (opening == Opening::Spring) {
        motion_ = ScaleChain(panel, {{overshoot.value_or(UI::startScale), UI::timeStart, engine::Ease::OutBack},
                                     {UI::realScale, UI::timeStart2}});
        // The overlay waits for the first step of the spring, the same delay that WhenSprung uses.
        fadeDelay = UI::timeStart;
    } else {
        // The second step takes no time: the panel jumps to that scale and eases on from there.
        motion_ = ScaleChain(panel, {{UI::realScale, UI::timeStart005},
                                     {UI::startScale1101, 0},
                                     {UI::startScale10797, UI::timeStart15},
                                     {UI::realScale, UI::timeStart2}});
    }
    motion_.Unscaled().OnComplete(this, std::move(onOpened));

    if (!overlay) return;
    overlay->SetActive(true);
    overlay->color.a = 0;
    fade_ = tween::Fade(overlay, UI::fadeAmount, UI::timeFade).Delayed(fadeDelay).Unscaled();
}

void Popup::WhenSprung(std::function<void()> action) {
    // Open's Reset kills this handle too, so a call made before Open would be lost.
    sprung_ = tween::DelayedCall(this, UI::timeStart, std::move(action)).Unscaled();
}

void Popup::Close(Closing closing, std::function<void()> onClosed) {
    if (closing_) return;
    Reset();
    // Set after Reset, which clears it.
    closing_ = true;
    object().interactive = false;
    if (overlay) overlay->SetActive(false);
    const ScaleStep shrink{Vec2{closing.scale}, closing.seconds, closing.ease};
    motion_ = closing.swell ? ScaleChain(panel, {*closing.swell, shrink})
                            : tween::Scale(panel, closing.scale, closing.seconds).Eased(closing.ease);
    motion_.Unscaled();
    motion_.OnComplete(this, [this, onClosed = std::move(onClosed)] {
        // The flag is still set here, so OnDisable leaves this tween alone; Reset then clears it
        // before onClosed runs, which may thus open the popup again.
        SetActive(false);
        Reset();
        if (onClosed) onClosed();
    });
}

// A closing that has begun runs to its end, for whoever waits on it.
void Popup::OnDisable() {
    if (!closing_) Reset();
}

void Popup::Reset() {
    motion_.Kill();
    fade_.Kill();
    sprung_.Kill();
    closing_ = false;
    object().interactive = true;
}

void ShowPopup(Object& root) {
    const Ref<Popup> popup = root.Get<Popup>();
    // Switching the root off first lets the activation below run OnEnable, and with it Open, once
    // more.
    if (root.IsActiveSelf() && popup && popup->IsClosing()) root.SetActive(false);
    root.SetActive(true);
}

}  // namespace dunelark
