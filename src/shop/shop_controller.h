#pragma once

#include "engine/fwd.h"

namespace dunelark {

enum class TAB_IAP { COIN, GEM, BOOST };

// The shop window.
// TODO(shop): all of it. In a level, closing goes through UIGamePlayHandle::ReopenBoosterPurchase,
// ReopenPendingOffer and ShowLosePopup.
class ShopController : public engine::Component {
public:
    bool isUpgrade = false;   // an upgrade screen sent the player here
    static inline Ref<ShopController> Instance;  // while it is open

    bool isBuyHeart = false;  // the lose popup sent the player here

    void ShowShop(TAB_IAP tab) { tab_ = tab; }

private:
    TAB_IAP tab_ = TAB_IAP::COIN;
};

}  // namespace dunelark
