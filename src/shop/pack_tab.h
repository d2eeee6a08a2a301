#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "shop/packs.h"

namespace dunelark {

class StartAnimator;

// The shop's coin tab or gem tab: the free video's card, and a list of packs that stays hidden while there is no store.
class PackTab : public engine::Component {
public:
    Ref<Object> FreeObj, BuyList;
    Ref<engine::Text> freeText;

    struct PackCard {
        Ref<engine::Text> amount, price;
        Ref<engine::Text> txtMore;  // the smallest pack has none
    };
    struct ComboCard {
        Ref<Object> coinLine, gemLine;
        Ref<engine::Text> coins, gems, price;
    };
    std::array<PackCard, kPacksPerCurrency> packs;
    std::array<ComboCard, kCombos> combos;

    // The four combos, three packs, the "more" card and three more packs.
    std::array<Ref<Object>, 11> LstItem;
    // The six cards of the first view, then the two combos that "more" adds.
    std::array<Ref<StartAnimator>, 8> Lstanimator;
    Ref<Object> LstSmallItem;
    Ref<engine::ScrollView> _scroll;

    PACK_IAP FirstPack() const { return first_; }

    void OnSetData() { Show(Pack::Of); }
    void OnSetDataSales() { Show(Pack::OnSale); }
    void CheckData() { ShowComboLines(Pack::Of); }
    void CheckDataSale() { ShowComboLines(Pack::OnSale); }
    void OnSetActiveTextMore() { ShowExtras(true); }
    void OnDisableTextMore() { ShowExtras(false); }
    void RefeshData();  // the store's prices

    void ResetItem();
    void MoreIAP();
    void StartAnim();
    void StartAnimMore();

protected:
    PackTab(PACK_IAP first, const int& freeAmount) : first_(first), freeAmount_(freeAmount) {}

    void Awake() override;
    void OnEnable() override;
    void Start() override { OnSetData(); }

private:
    using View = Pack (*)(PACK_IAP);

    void Show(View view);
    void ShowComboLines(View view);
    void ShowExtras(bool shown);
    void Unfold(bool unfolded);

    PACK_IAP first_;
    const int& freeAmount_;
};

class IAPCoins : public PackTab {
public:
    static inline Ref<IAPCoins> instance;

    IAPCoins() : PackTab(PACK_IAP::COINS_PACK1, GameTestSetting::CoinsWatchShop) {}

protected:
    void OnEnable() override;
};

class IAPGems : public PackTab {
public:
    static inline Ref<IAPGems> instance;

    IAPGems() : PackTab(PACK_IAP::GEMS_PACK1, GameTestSetting::GemsWatchShop) {}

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace dunelark
