/*
 * Plays a squash on the object's scale and, for most entry points, a hop queued to start after the
 * first squash step. OnEnable records the resting scale and height; the click, upgrade and cola
 * bounces use them, while the others use fixed heights or the current one.
 */
#include "kitchen/ui_effect_item.h"

#include "effects/scale_chain.h"

namespace dunelark {

void UIEffectItem::OnEnable() {
    _localScale = object().scale;
    _localY = object().LocalPosition().y;
}

void UIEffectItem::OnDisable() {
    // A bounce cut short by hiding would leave a distorted scale, which the next OnEnable would
    // record as the resting one.
    object().scale = _localScale;
}

void UIEffectItem::OnPlayEffectUpgrade() {
    OnPlayEffectClick();
    Hop(_localY + 5, _localY, kBounceStepSeconds);
}

void UIEffectItem::OnPlayEffectClick() {
    SquashAndStretch(object(), _localScale);
}

void UIEffectItem::OnPlayEffect() {
    OnPlayEffectItem();
    Hop(9, 4, kBounceStepSeconds);
}

void UIEffectItem::OnPlayEffect1() {
    OnPlayEffectItem();
    Hop(5, 0, kBounceStepSeconds);
}

void UIEffectItem::PlayEffect() {
    // Read now rather than taken from _localY, so an item moved since it was shown lands where it
    // stands: from 12 it rises to 17 and returns to 12.
    const float height = object().LocalPosition().y;
    OnPlayEffectItem();
    Hop(height + 5, height, kBounceStepSeconds);
}

void UIEffectItem::OnPlayEffectItem() {
    SquashAndStretch(object());
}

void UIEffectItem::OnPlayEffectCola() {
    OnPlayEffectItem();
    Hop(_localY + 20, _localY, kBounceStepSeconds / 2);
}

// It takes off as the first squash ends.
void UIEffectItem::Hop(float top, float landing, float secondsEachWay) {
    engine::tween::Sequence(this)
        .ThenWait(kBounceStepSeconds)
        .Then(engine::tween::MoveLocalY(this, top, secondsEachWay))
        .Then(engine::tween::MoveLocalY(this, landing, secondsEachWay));
}

}  // namespace dunelark
