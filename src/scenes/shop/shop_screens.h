#pragma once

#include "scenes/kit/kit.h"

// The shop's screens, a file each. A popup is added hidden, in front of the earlier ones.
namespace dunelark {

class BuyBosster;
class PackTab;
class ShopController;
class ShopWindow;
struct MapScene;

// The panel of the shop and of the booster popup.
inline constexpr Vec2 kShopPanel{1020, 600};

ShopController& AddShopWindow(Object& popups);
void FillPackTab(PackTab& tab, ShopController& shop);
void FillPackList(PackTab& tab);
Object& AddVideoPrompt(Object& popups);
Object& AddLoadingBar(Object& popups);

// The list goes on a shop panel, and its question among the popups.
BuyBosster& AddBoosterList(Object& panel, Object& popups);
Object& AddBoosterPopup(Object& popups);

Object& AddStarterPack(Object& popups);
Object& AddSpecialOffer(Object& popups);
Object& AddPurchaseReward(Object& popups);
Object& AddNoAdsPopup(Object& popups);
Object& AddBuyFailPopup(Object& popups);

void BuildVideoGift(MapScene& map);
void BuildVisitorOffer(MapScene& map);

// Pieces that several of them use

struct WalletIcons {
    Object &coin, &gem;
};
// An awning across the top of the screen, with a coin counter and a gem counter on it.
WalletIcons AddWalletCounters(ShopWindow& window, Object& parent, const std::string& name, Vec2 at);
// Golden beams that turn, and sparkles.
void AddShine(Object& parent, Vec2 at, float size);
// Lets a picture float up and down where it stands.
void Bob(Object& picture, float height = 5, float period = 2.4f);

}  // namespace dunelark
