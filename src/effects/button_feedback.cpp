/*
 * Builds the press and idle animations of buttons from scale tweens. UIButtonHandle receives
 * presses itself, while the PressFeedback types get them from the event trigger on their object.
 * The idle types store their tween so that hiding the object can kill it.
 */
#include "effects/button_feedback.h"

#include "effects/scale_chain.h"

namespace dunelark {

namespace tween = engine::tween;
using engine::Ease;
using engine::PointerEvent;

namespace {

constexpr float kSqueezed = 0.7f;

// Returns to 1, wobbles twice between 1.01 and 0.98, and ends at 1. With a wobbleStep of 0.04 that
// takes 0.15 + 5 * 0.04 = 0.35.
engine::Tween SpringBack(engine::ObjectArg button, float wobbleStep) {
    const ScaleStep out{Vec2{1.01f}, wobbleStep}, in{Vec2{0.98f}, wobbleStep};
    return ScaleChain(button, {{Vec2{1}, 0.15f}, out, in, out, in, {Vec2{1}, wobbleStep}});
}

}  // namespace

void AddEventTriggerListener(engine::EventTrigger& trigger, TriggerEvent eventType, engine::Component& owner,
                             std::function<void(const PointerEvent&)> callback) {
    (trigger.*eventType).Connect(owner, std::move(callback));
}

void UIButtonHandle::Play(engine::Tween motion) {
    // A quick release takes over from the squeeze at whatever scale it has reached.
    tween_.Kill();
    tween_ = motion.Unscaled();
}

void UIButtonHandle::OnPointerDown(const PointerEvent&) {
    Play(tween::Scale(this, kSqueezed, 0.2f));
}

void UIButtonHandle::OnPointerUp(const PointerEvent&) {
    Play(SpringBack(this, 0.04f));
}

void UIButtonHandle::ScaleButton(const PointerEvent&) {
    Play(tween::Scale(this, 0.92f, 0.3f));
}

void UIButtonHandle::ScaleOriginButton(const PointerEvent&) {
    Play(tween::Scale(this, 1, 0.3f).Eased(Ease::OutBack));
}

void PressFeedback::Start() {
    // The object has to carry an EventTrigger, because the result is dereferenced untested.
    AddEventTriggerListener(*Get<engine::EventTrigger>(), &engine::EventTrigger::onDown, *this,
                            [this](const PointerEvent& press) { OnPlayEffect(press); });
}

void UIButtonClickHandle::OnPlayEffect(const PointerEvent&) {
    // Only the press is heard, so one chain plays both halves: 0.15 down, then 0.15 + 5 * 0.03 =
    // 0.3 back.
    ScaleChain(this, {{Vec2{kSqueezed}, 0.15f}}).Then(SpringBack(this, 0.03f)).Unscaled();
}

void UIClickHandle::OnPlayEffect(const PointerEvent&) {
    const ScaleStep squash{{1.08f, 0.94f}, 0.1f};
    ScaleChain(this, {squash, {{1, 1.1f}, 0.1f}, squash, {{1, 1}, 0.1f}}).Unscaled();
}

void UIEffectButton::Start() {
    tween_ = tween::Scale(this, 1.1f, 1).Eased(Ease::InOutQuad).Yoyo();
}

void AnimationButtonScale::OnEnable() {
    // Started in OnEnable because hiding kills it, so the sway resumes at the next showing.
    tween_ = ScaleChain(this, {{{0.98f, 1.03f}, 0.6f}, {{1.02f, 0.98f}, 0.6f}}).Repeat();
}

void ZoomBtn::OnEnable() {
    tween_ = ScaleChain(this, {{Vec2{1.05f}, 0.5f}, {Vec2{1}, 0.5f}}).Repeat().Unscaled();
}

void ZoomStar::Start() {
    ScaleChain(this, {{Vec2{1.1f}, 0.2f}, {Vec2{1}, 0.2f}});
}

}  // namespace dunelark
