/*
 * Adds the upgrade screens and the outfit screen to the hub of the map or of a level. The map gets
 * the screens of all four restaurants and a side button for the outfits; a level gets only the
 * current restaurant's screen and the outfits. The outfit screen is the same in both, but closes
 * through a different method.
 */
#include "scenes/upgrades/upgrades.h"

#include "core/game_test_setting.h"
#include "level/ui_game_play_handle.h"
#include "map/ui_map_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_scene.h"
#include "scenes/upgrades/upgrade_screens.h"
#include "upgrades/ui_decorate_handle.h"

namespace dunelark {

void BuildUpgrades(MapScene& map) {
    map.hub.uiUpgradeBurger = AddUpgradeScreen(map.popups, kBurgerRestaurant);
    map.hub.uiUpgradeBBQ = AddUpgradeScreen(map.popups, kBbqRestaurant);
    map.hub.uiUpgradeSeafood = AddUpgradeScreen(map.popups, kSeafoodRestaurant);
    map.hub.uiUpgradeSteakHouse = AddUpgradeScreen(map.popups, kSteakHouseRestaurant);

    map.hub.uiDecorateHandle = AddOutfitScreen(map.popups, &UIDecorateHandle::OnClickCloseButton);
    kit::SideButton(map.left, "map/outfits", "icons/outfit", "outfit.title", side_place::kOutfits)
        .onClick.Connect(map.hub, [&hub = map.hub] { hub.OnShowDecorate(); });
}

void AddUpgrades(Object& popups, UIGamePlayHandle& hub) {
    // Read once, so at most one of the conditions holds; the hub's other upgrade fields are left
    // untouched.
    const int restaurant = GameTestSetting::IDRestaurant;
    if (restaurant == kBurgerRestaurant) hub.uiUpgradeHandle = AddUpgradeScreen(popups, restaurant);
    if (restaurant == kBbqRestaurant) hub.uiUpgradeBBQ = AddUpgradeScreen(popups, restaurant);
    if (restaurant == kSeafoodRestaurant) hub.uiUpgradeSeafood = AddUpgradeScreen(popups, restaurant);
    if (restaurant == kSteakHouseRestaurant) hub.uiUpgradeSteakhouse = AddUpgradeScreen(popups, restaurant);
    hub.FashionPopUp = AddOutfitScreen(popups, &UIDecorateHandle::closeButton);
}

}  // namespace dunelark
