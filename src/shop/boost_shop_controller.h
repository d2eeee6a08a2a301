#pragma once

#include "shop/shop_window.h"

namespace dunelark {

class BuyBosster;
enum class TAB_IAP;

// The booster list on its own, as a level shows it on the way out.
class BoostShopController : public ShopWindow {
public:
    static inline Ref<BoostShopController> Instance;  // while it is open

    Ref<BuyBosster> list;

    void ShowShop(TAB_IAP);
    // The stocks too: they may have been bought in the shop, which opens over this.
    void UpdateCoinGemShop(bool playEffectCount) override;
    // Replays a lost level; otherwise it leads to the map.
    void closeButton();

protected:
    void OnEnable() override;
    void OnDisable() override { Instance = {}; }
};

}  // namespace dunelark
