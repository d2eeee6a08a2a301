/*
 * Bounces a dish by scale and, for one of the two effects, adds a hop around the local height
 * stored when it was enabled.
 */
#include "effects/hand_effect.h"

#include "core/game_test_setting.h"
#include "effects/scale_chain.h"

namespace dunelark {

namespace tween = engine::tween;

void HandEffect::OnPlayEffect() {
    if (GameTestSetting::IDRestaurant < kBurgerRestaurant || GameTestSetting::IDRestaurant > kSteakHouseRestaurant)
        return;
    SquashAndStretch(this, Vec2{1}, engine::Ease::Linear);
    // The wait covers the first squash, so the hop, twice 0.05 s, fills just the stretch from 0.1
    // to 0.2 s.
    tween::Sequence(this)
        .ThenWait(kBounceStepSeconds)
        .Then(tween::MoveLocalY(this, localY_ + 20, 0.05f).Linear())
        .Then(tween::MoveLocalY(this, localY_, 0.05f).Linear());
}

void HandEffect::OnPlayEffectFood() {
    ScaleChain(this, {{Vec2{1.1f}, 0.05f, engine::Ease::Linear}, {Vec2{1}, 0.1f, engine::Ease::Linear}});
}

}  // namespace dunelark
