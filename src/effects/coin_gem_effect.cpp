/*
 * Moves the object to the target in unscaled time, then hides the reward panel and itself.
 */
#include "effects/coin_gem_effect.h"

#include "engine/tween/tween.h"
#include "shop/group_reward_iap.h"

namespace dunelark {

void CoinGemEffect::OnClickEffect(const Object& target) {
    engine::tween::MoveWorld(this, target.WorldPosition(), 0.5f).Unscaled().OnComplete(this, [this] {
        if (GroupRewardIAP::Instance) GroupRewardIAP::Instance->Hide();
        SetActive(false);
        // Returns to the place that OnEnable recorded, ready for the next flight.
        object().SetLocalPosition(localPosition_);
    });
}

}  // namespace dunelark
