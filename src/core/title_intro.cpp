/*
 * Moves a title's parts in a chain: SlideIn brings the Play button, its arrival brings the social
 * buttons if one is active, and the figure comes last. The button is off from SlideIn until
 * EnablePlayButton is run, which SlideIn does not do; its click starts SlideOut.
 */
#include "core/title_intro.h"

#include "core/game_test_setting.h"
#include "core/process_loading.h"
#include "engine/animation/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace dunelark {

namespace tween = engine::tween;
using engine::Ease;

void TitleIntro::SlideIn() {
    ProcessLoading::OnPlayAnimation(animationLogo, false);
    tween::Move(rectPlay, endPlayPos, 0.5f).Eased(Ease::OutBack).OnComplete(this, [this] { OnPlayArrived(); });
    if (!btnPlay) return;
    btnPlay->SetEnabled(false);
    btnPlay->onClick.Connect(*this, &TitleIntro::SlideOut);
}

void TitleIntro::OnPlayArrived() {
    if (rectLike->IsActiveSelf() || rectFB->IsActiveSelf()) {
        // The figure waits for rectLike's move alone; rectFB's runs beside it for the same 0.4
        // seconds.
        tween::Move(rectLike, endLikePos, 0.4f).Eased(Ease::OutBack).OnComplete(this, [this] { SlideFigureIn(); });
        tween::Move(rectFB, endLikePos, 0.4f);
    } else {
        SlideFigureIn();
    }
    tween::DelayedCall(this, 0.5f, [this] { ProcessLoading::OnPlayAnimation(animationLogo, true); }).Unscaled();
}

void TitleIntro::SlideFigureIn() {
    tween::Move(rectCharacter, GameTestSetting::isSceneIPAD ? endCharPosIPAD : endCharPos, 0.9f).Eased(Ease::OutBack);
}

void TitleIntro::SlideOut() {
    constexpr float kSeconds = 0.8f;
    // Switched off first, so that a second tap does not start the moves again.
    if (btnPlay) btnPlay->SetEnabled(false);
    tween::Scale(rectPlay, 1.1f, 0.2f);
    tween::Move(rectPlay, startPlayPos, kSeconds).Eased(Ease::InBack);
    // The delayed moves overlap: the logo is out after 1.1 seconds, the figure after 1.2 and the
    // social buttons, which start last, after 1.6.
    tween::Move(rectLogo, startLogoPos, kSeconds).Eased(Ease::InBack).Delayed(0.3f);
    tween::Move(rectCharacter, startCharPos, kSeconds).Eased(Ease::InBack).Delayed(0.4f);
    for (const Ref<Object>& social : {rectFB, rectLike}) {
        if (social->IsActiveSelf()) tween::Move(social, startLikePos, kSeconds).Eased(Ease::OutBack).Delayed(0.8f);
    }
}

engine::Routine TitleIntro::EnablePlayButton() {
    co_await engine::Seconds(0.7f);
    if (btnPlay) btnPlay->SetEnabled(true);
}

engine::Routine UILoadingHandle::ShowLogo() {
    animationLogo->SetActive(true);
    co_await engine::RealSeconds(1.367f);
    animationLogo->Play("idle", engine::Rig::Repeat::Loop);
}

}  // namespace dunelark
