/*
 * Flies the object to the top bar's coin icon in half a second, then pulses that icon and destroys
 * the object.
 */
#include "effects/dishes_effect.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "level/top_bar.h"

namespace dunelark {

namespace tween = engine::tween;

void PulseGoalIcon() {
    PulseGoalIcon(TopBar::instance->iconCoins->object());
}

void PulseGoalIcon(Object& icon) {
    tween::Scale(icon, 1.5f, 0.3f).Eased(engine::Ease::OutExpo);
    // The swell is over at 0.3 s and this starts at 0.5 s, so the two never pull at the scale
    // together.
    tween::Scale(icon, 1, 0.3f).Eased(engine::Ease::OutExpo).Delayed(0.5f);
}

void DishesEffect::OnEnable() {
    tween::MoveWorld(this, TopBar::instance->iconCoins->object().WorldPosition(), 0.5f)
        .Linear()
        .OnComplete(this, [this] {
            PulseGoalIcon();
            object().Destroy();
        });
}

}  // namespace dunelark
