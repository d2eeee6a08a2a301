#pragma once

#include <array>

#include "engine/fwd.h"
#include "shop/packs.h"

namespace dunelark {

class CoinGemEffect;

// Unboxes a bought pack, and flies its coins and gems to their counters. It only shows: it pays nothing.
class GroupRewardIAP : public engine::Component {
public:
    static inline Ref<GroupRewardIAP> Instance;  // while it is open

    struct Money {
        Ref<CoinGemEffect> icon;
        Ref<engine::Text> amount;
    };
    struct Boosters {
        Ref<Object> icon;
        Ref<engine::Text> count;
    };

    Ref<Object> stage, ClaimBtn;
    Ref<engine::Rig> box;
    Ref<Object> groupSmall;  // a coin or gem pack
    Money coinsSmall, gemsSmall;
    Ref<Object> groupFull;  // any other
    Money iCon_Coins, iCon_Gems;
    std::array<Boosters, kShopBoosters.size()> boosters;

    void setValue(PACK_IAP Type_Pack);
    void Claim_IAP();
    void Hide();

    void SetCoinGemCombo(int coins, int gems);
    void ShowStaterPack() { ShowBoosters(PACK_IAP::STARTERPACK); }
    void ShowSO() { ShowBoosters(PACK_IAP::SPECIAL_OFFER); }
    void ShowCombo1() { ShowBoosters(PACK_IAP::COMBO_PACK1); }
    void ShowCombo2() { ShowBoosters(PACK_IAP::COMBO_PACK2); }
    void ShowCombo3() { ShowBoosters(PACK_IAP::COMBO_PACK3); }
    void ShowCombo4() { ShowBoosters(PACK_IAP::COMBO_PACK4); }

    // After a won level, on to the map.
    static void checkShowPopUp();
    static void Loading(int timeAnimation, int nextScene);

protected:
    void OnEnable() override;
    void OnDisable() override { Instance = {}; }

private:
    engine::Routine Unbox(PACK_IAP pack);
    void ShowContents();
    void ShowBoosters(PACK_IAP pack);
    bool FlyToCounters();

    PACK_IAP _packType = PACK_IAP::COINS_PACK1;
    bool claimed_ = false;
};

// Pops its object in each time it is shown.
class ScaleBoxGroupIAP : public engine::Component {
public:
    void Show();

protected:
    void OnEnable() override { Show(); }
};

}  // namespace dunelark
