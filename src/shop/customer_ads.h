#pragma once

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// The visitor who comes to the map after every few wins, with a surprise for watching a video.
class CustomerAds : public engine::Component {
public:
    // The kinds of reward; 1 to 8 are boosters.
    static constexpr int kCoins = 0, kHeart = 9, kGems = 10;

    static inline Ref<CustomerAds> Instance;  // while it is open

    Ref<Object> imgBG, ButtonAds;
    Ref<Object> BoxReward, GroupCoins, GroupGems, GropBoost, ButtonClaim;
    Ref<engine::Text> coinNum, gemNum, BoostNum, NameBoost, HeartIntinifi;
    Ref<engine::Image> imgBoost;

    int Type = kCoins;

    // By the database's odds, and never a booster that is still locked.
    static int DrawReward();

    void showVideo();
    void ClaimBtnClick();
    // The map then goes on with whatever it had to show.
    void Hide();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { Instance = {}; }

private:
    void ShowReward();
    void FillReward();
    Object& RewardGroup() const;
    void Grant() const;

    bool AutoClaim = false;  // it has been claimed
};

}  // namespace dunelark
