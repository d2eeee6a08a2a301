#pragma once

#include "shop/timed_offer.h"

namespace dunelark {

// The special offer, for a player who has bought the starter pack. It opens when it is activated.
class UISpecialOfferHandle : public TimedOffer {
public:
    static inline Ref<UISpecialOfferHandle> Instance;  // while it is open

    UISpecialOfferHandle() : TimedOffer(PACK_IAP::SPECIAL_OFFER, kSpecialOfferOnSale, keys::kCountDownSpecialOffer) {}

    Ref<Object> imgBG;

    void Close() override { HideSO(); }
    void HideSO();
    // Pays the bundle, and tells no counter.
    static void addCoinGem();

protected:
    void OnEnable() override;
    void OnDisable() override { Instance = {}; }
};

}  // namespace dunelark
