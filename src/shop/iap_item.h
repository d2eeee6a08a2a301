#pragma once

#include <vector>

#include "engine/fwd.h"

// The small parts of a pack's card.
namespace dunelark {

// The sizes in these names are nominal: the amounts come from the database.
enum class IAPType {
    IAP_10_GEMS,
    IAP_35_GEMS,
    IAP_125_GEMS,
    IAP_300_GEMS,
    IAP_1000_GEMS,
    IAP_2500_GEMS,
    IAP_2500_COINS,
    IAP_5000_COINS,
    IAP_15000_COINS,
    IAP_30000_COINS,
    IAP_50000_COINS,
    IAP_100000_COINS,
    IAP_STARTERPARK,
    IAP_STARTERPARK_SALESOFF,
    IAP_BONUS,
    IAP_CHEF_COMBO_PACK,
    IAP_Sous_Chef_Pack,
    IAP_Apprentice_Pack
};

// A buy button.
class IAPItem : public engine::Component {
public:
    static inline Ref<IAPItem> intance;

    explicit IAPItem(IAPType type) : iapType(type) {}

    IAPType iapType;

    void ButtonClick();
    std::string Product() const;  // empty for a value that names none

protected:
    void OnEnable() override { intance = this; }
};

// The counts beside a combo's boosters.
class ComboIAP : public engine::Component {
public:
    int IDCombo = 0;  // from 1
    std::vector<Ref<engine::Text>> LstTxtBoostNum;

protected:
    void Start() override;
};

// Fills labels with the store's currency and local prices.
class IAPInfo : public engine::Component {
public:
    static inline Ref<IAPInfo> intance;

    std::vector<Ref<engine::Text>> arrayCurrencyText, arrayPriceText;

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace dunelark
