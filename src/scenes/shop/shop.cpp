/*
 * Builds the shop's popups for the map and for a level, and stores them in the hub of each. Later
 * popups lie in front, so the order of the calls is also the stacking order.
 */
#include "scenes/shop/shop.h"

#include "level/ui_game_play_handle.h"
#include "map/ui_map_handle.h"
#include "scenes/map/map_scene.h"
#include "scenes/shop/shop_screens.h"
#include "shop/shop_controller.h"

namespace dunelark {

void BuildShop(MapScene& map) {
    BuildVideoGift(map);
    BuildVisitorOffer(map);
    map.hub.shopController = AddShopWindow(map.popups);
    map.hub.warningAds = AddVideoPrompt(map.popups);
    map.hub.GroupRewardIAP = AddPurchaseReward(map.popups);
    // The function itself is stored here, not a popup, so nothing is built until it is called.
    map.hub.noAdsPopup = AddNoAdsPopup;
    map.hub.buyFailPopup = AddBuyFailPopup;
}

void AddShop(Object& popups, UIGamePlayHandle& hub) {
    hub.BoostPopUp = AddBoosterPopup(popups);
    hub.iapStarterPack = AddStarterPack(popups);
    hub.uiSpecialOffer = AddSpecialOffer(popups);
    hub.shopController = AddShopWindow(popups);
    hub.warningAds = AddVideoPrompt(popups);
    hub.GroupRewardIAP = AddPurchaseReward(popups);
    hub.noAdsTemplate = [](Object& holder) { AddNoAdsPopup(holder.Stretched()).SetActive(true); };
}

}  // namespace dunelark
