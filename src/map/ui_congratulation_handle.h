#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Congratulates the player on finishing a restaurant, and pays its reward.
class UICongratulationHandle : public engine::Component {
public:
    int IDRes = 0;    // the restaurant that was finished
    int idLevel = 0;  // the first level of the next

    // The first page
    Ref<Object> announcement;
    Ref<engine::Text> TextCoins, TextGems;
    Ref<engine::Button> btnOK;

    // The chest
    Ref<Object> ObjReward, groupReward;
    Ref<engine::Text> txtRewardCoin, txtRewardGem;
    Ref<engine::Button> btnClam;

    void Reward();
    void OnClickCloseButton();

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine OpenChest();
    void Pay();

    int rewardGems = 0, rewardCoins = 0;
};

}  // namespace dunelark
