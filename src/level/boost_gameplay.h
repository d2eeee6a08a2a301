#pragma once

#include <array>

#include "engine/fwd.h"

namespace dunelark {

class BoosterStock;
class UIBoostInfo;

// The boosters that are used during a level. The numbers are those of `GameTestSetting::isShowPopupBoost`.
enum class PlayBooster { Speed = 1, Patience, FastCook };

// What the bar and the purchase popup know about each.
struct PlayBoosterInfo {
    const char *nameTerm, *contentTerm, *icon;
    const char* usedIcon;  // null for one that can be used again
    const char* tutorialKey;
    int introLevel;
    const int* priceOfThree;
    const BoosterStock* stock;

    static const PlayBoosterInfo& Of(PlayBooster booster);
};

// The booster bar of a level.
class BoostGameplay : public engine::Component {
public:
    static inline Ref<BoostGameplay> Instance;

    struct Slot {
        Ref<engine::Button> button;
        Ref<engine::Image> icon, badge;
        Ref<engine::Text> count;
        Ref<Object> check, lock, unlock, warning;
    };
    std::array<Slot, 3> slots;
    Ref<Object> rect;
    Ref<UIBoostInfo> popupInfoBoost;

    void UsingBoost1() { Use(PlayBooster::Speed); }
    void UsingBoost2() { Use(PlayBooster::Patience); }
    void UsingBoost3() { Use(PlayBooster::FastCook); }
    // Spends one, or offers one for sale when there is none.
    void Use(PlayBooster booster);
    void AddToStock(PlayBooster booster, int amount);
    void OpenPurchase(PlayBooster booster);

    void ResetNumBoost();
    void hideLockBoost();
    void CheckUnlockBoost();

protected:
    void OnEnable() override;
    void Start() override;

private:
    Slot& SlotOf(PlayBooster booster);
    bool Apply(PlayBooster booster);
    void MarkUsed(PlayBooster booster);
};

}  // namespace dunelark
