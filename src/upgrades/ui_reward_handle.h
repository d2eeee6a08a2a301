#pragma once

#include "core/keys.h"
#include "engine/fwd.h"

namespace dunelark {

// The chest of coins that an upgrade screen gives on the way to a full kitchen. All restaurants share its amounts.
class UIRewardHandle : public engine::Component {
public:
    static constexpr int kTiers = keys::kUpgradeGifts;
    static constexpr float kRewardInsideY = -65, kRewardRisenY = 69;

    Ref<Object> PopupRewardIAP, groupReward, groupCoin;
    std::vector<Ref<engine::Rig>> boxes;  // by tier - 1
    Ref<engine::Text> txtNumCoinIAP;
    Ref<engine::Button> btnOK;

    // An unknown tier keeps the amount of the one before.
    void OnRewardProgress(int rewardType);
    void OnShowRewardEffect();
    void OnRewardUpgrade(int type);  // both
    void onShowReward() { OnShowRewardEffect(); }
    void OnClickClaimButton();

private:
    bool IsKnownTier() const { return idtype >= 1 && idtype <= kTiers; }

    int reward = 0, idtype = 0;
};

}  // namespace dunelark
