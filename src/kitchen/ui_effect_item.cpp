#include "kitchen/ui_effect_item.h"

#include "effects/scale_chain.h"

namespace dunelark {
namespace {

constexpr float kStep = 0.1f;

}  // namespace

void SquashAndStretch(Object& target, Vec2 rest) {
    const Vec2 squashed = rest * Vec2{1.1f, 0.95f}, stretched = rest * Vec2{1, 1.2f};
    ScaleChain(target, {{squashed, kStep}, {stretched, kStep}, {squashed, kStep}, {rest, kStep}});
}

void UIEffectItem::OnEnable() {
    _localScale = object().scale;
    _localY = object().LocalPosition().y;
}

void UIEffectItem::OnDisable() {
    object().scale = _localScale;
}

void UIEffectItem::OnPlayEffectUpgrade() {
    OnPlayEffectClick();
    Hop(_localY + 5, _localY, kStep);
}

void UIEffectItem::OnPlayEffectClick() {
    SquashAndStretch(object(), _localScale);
}

void UIEffectItem::OnPlayEffect() {
    OnPlayEffectItem();
    Hop(9, 4, kStep);
}

void UIEffectItem::OnPlayEffect1() {
    OnPlayEffectItem();
    Hop(5, 0, kStep);
}

void UIEffectItem::PlayEffect() {
    const float height = object().LocalPosition().y;
    OnPlayEffectItem();
    Hop(height + 5, height, kStep);
}

void UIEffectItem::OnPlayEffectItem() {
    SquashAndStretch(object());
}

void UIEffectItem::OnPlayEffectCola() {
    OnPlayEffectItem();
    Hop(_localY + 20, _localY, kStep / 2);
}

// It takes off as the first squash ends.
void UIEffectItem::Hop(float top, float landing, float secondsEachWay) {
    engine::tween::Sequence(this)
        .ThenWait(kStep)
        .Then(engine::tween::MoveLocalY(this, top, secondsEachWay))
        .Then(engine::tween::MoveLocalY(this, landing, secondsEachWay));
}

}  // namespace dunelark
