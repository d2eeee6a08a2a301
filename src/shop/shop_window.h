#pragma once

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// What the shop and the booster popup share: counters of their own for the player's coins and gems.
class ShopWindow : public engine::Component {
public:
    Ref<engine::Text> txtCoins, txtGems;

    // Brings the counters to the wallet, counting or at once. The map's top bar follows.
    virtual void UpdateCoinGemShop(bool playEffectCount);
    void ShowWallet();

private:
    engine::Tween coinCount_, gemCount_;
};

// For a closing shop or offer: these bring back whatever sent the player there.

// The booster purchase, and the rescue or second chance. False when no rescue or second chance was waiting.
bool ReturnToLevelPrompts();
void ReturnToPreLevelScreen();

}  // namespace dunelark
