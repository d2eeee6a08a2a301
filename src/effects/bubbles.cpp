/*
 * Scales popups, bubbles and an avatar when they are enabled or first start. ClosePopup keeps its
 * one running tween in motion_, so that opening and closing replace each other instead of pulling
 * the scale both ways.
 */
#include "effects/bubbles.h"

#include "core/audio_manage.h"
#include "effects/scale_chain.h"

namespace dunelark {

namespace tween = engine::tween;
using engine::Ease;

void ClosePopup::OnEnable() {
    motion_.Kill();
    object().interactive = true;
    motion_ = tween::Scale(this, 1, 0.2f).Eased(Ease::OutBack).Unscaled();
}

void ClosePopup::closePopup() {
    motion_.Kill();
    // Stays off during the shrink, until OnEnable turns it on again.
    object().interactive = false;
    // Hiding waits for the end of the shrink, which leaves scale 0 for OnEnable to grow from.
    motion_ = tween::Scale(this, 0, 0.2f).Eased(Ease::InBack).Unscaled().OnComplete(this, [this] { SetActive(false); });
}

void ClosePopup::ClosePopUpBtnClick() {
    AudioManage::PlayButtonClick();
    SetActive(false);
}

void ClosePopup::BtnClosePopUpBtnClick() {
    AudioManage::PlayButtonClick();
    object().Parent()->SetActive(false);
    engine::Log::Debug("Popup closed!");
}

void UIBubbleAnimation::OnEnable() {
    ScaleChain(this,
               {{Vec2{1.1f}, 0.2f, Ease::OutBack}, {Vec2{0.9f}, 0.2f, Ease::OutBack}, {Vec2{1}, 0.2f, Ease::OutBack}})
        .With(tween::FadeGroup(this, 0, 1).Linear());
}

void UIBubbleHandle::Start() {
    // OnPlayEffect grows from the current scale, so the zero is set here first.
    object().Scaled(0);
    OnPlayEffect();
}

void UIBubbleHandle::OnPlayEffect() {
    tween::Scale(this, 1, timeTween).Eased(Ease::OutBack).Unscaled();
}

void UIAvatarAnimation::OnEnable() {
    tween_ = tween::Scale(this, 0.85f, 1).Unscaled().Yoyo();
}

}  // namespace dunelark
