#pragma once

#include <array>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The prize wheel. The day's first spin is free and the others cost coins; a prize is paid when it is confirmed.
class SpinWheel : public engine::Component {
public:
    enum Segment { kSmallGems, kBigGems, kCoins, kNoFire, kDoublePrice, kFastCook, kSpeed, kInfiniteHearts, kSegments };
    // The wheel's rotation when each segment stops under the pointer.
    static constexpr std::array<float, kSegments> spinAray{-2822, -3005, -2912, -3135, -3045, -2960, -2862, -3090};

    static inline Ref<SpinWheel> Instance;

    Ref<Object> Wheel, txtFree, objSpinCoins, btnClose;
    std::array<Ref<engine::Text>, kSegments> txtSpin;
    Ref<engine::Text> txtCoins;
    Ref<engine::Button> btnSpin;
    Ref<engine::AudioSource> turningSound;

    Ref<Object> PopupRewardIAP, groupReward, btnOK;
    std::array<Ref<Object>, kSegments> LstObjReward;
    std::array<Ref<engine::Text>, kSegments> lstTxtReward;

    Ref<Object> ObjTomorow;
    Ref<engine::Text> txtContent;

    // By the table's weights, leaving out the boosters that the player has not unlocked.
    static Segment Draw();
    // For a player whose game ended between paying for a spin and taking its prize.
    static void PayPrizeOwed();

    void DoSpin();
    void Clam();
    void Close();
    void ShowRewardBuyIAP();
    // The note about the next free spin.
    void ExplainFreeSpin();
    void ShowTomorow(int id);
    void ClosePopup();

protected:
    void OnEnable() override;
    void Start() override { Instance = this; }
    void OnDisable() override;

private:
    void Appear();
    void ShowPrice();
    void ShowReward();
    static void Pay(Segment prize);

    Segment index_ = kSmallGems;
    engine::Tween opening_;
};

}  // namespace dunelark
