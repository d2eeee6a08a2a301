/*
 * Swells the object to 2, shrinks it to 1.5 after a rest, flies it along its path, then pulses the
 * goal icon and hides the object.
 */
#include "effects/like_effect.h"

#include "effects/dishes_effect.h"
#include "effects/scale_chain.h"

namespace dunelark {

namespace tween = engine::tween;

void LikeEffect::OnEnable() {
    // Fly restores this after hiding the object, so the next showing starts from the same place.
    localPos_ = object().LocalPosition();
    ScaleChain(this, {{Vec2{2}, 0.4f}}).ThenWait(0.3f).Then(tween::Scale(this, 1.5f, 0.4f)).OnComplete(this, [this] {
        Fly();
    });
}

void LikeEffect::Fly() {
    tween::FollowPath(this, engine::NamedPath::Find(path), _time).Linear().OnComplete(this, [this] {
        PulseGoalIcon();
        SetActive(false);
        object().SetLocalPosition(localPos_);
    });
}

}  // namespace dunelark
