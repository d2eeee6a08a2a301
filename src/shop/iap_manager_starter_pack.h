#pragma once

#include "shop/timed_offer.h"

namespace dunelark {

// The starter pack. It opens when it is activated.
class IAPManagerStarterPack : public TimedOffer {
public:
    static inline Ref<IAPManagerStarterPack> instance;  // while it is open

    IAPManagerStarterPack() : TimedOffer(PACK_IAP::STARTERPACK, kStarterPackOnSale, keys::kCountDownStarterPack) {}

    engine::Routine IEOnShow();
    void Close() override { HideStarterPack(); }
    void HideStarterPack();
    // Closes, and nothing follows.
    void hideBuySP();
    static void nextshow_orLoading();

protected:
    void OnEnable() override;
    void OnDisable() override { instance = {}; }

private:
    void Shrink(std::function<void()> then);
};

// Shrinks a starter pack's popup away for good.
class StarterPackControler : public engine::Component {
public:
    void closeStarterPack();
};

}  // namespace dunelark
