#pragma once

#include "engine/fwd.h"

namespace dunelark {

class LevelScreen;
class ManageLevel;
class MapController;
class TopBarMap;
class UIMapHandle;

// What the map's screens are built into and bound to.
struct MapScene {
    Object& canvas;
    Object& hud;   // fills the screen, under the popups
    Object& left;  // the columns of side buttons; their places are below
    Object& right;
    Object& popups;    // fills the screen; the later a popup is built, the further in front it lies
    Object& overlays;  // the same, above every popup: tutorials and toasts

    UIMapHandle& hub;
    MapController& controller;
    ManageLevel& levels;

    // Bound as the scene is built.
    Ref<Object> truck{};  // the cupcake truck's picture, which scrolls with the map
    Ref<TopBarMap> topBar{};
    Ref<LevelScreen> levelScreen{};
};

// Where each kit::SideButton stands. On a screen more than twice as wide as high the columns grow by a fifth, and
// the top one on the right must still clear the corner buttons of the top bar.
namespace side_place {
inline constexpr Vec2 kShop{0, 146}, kOutfits{0, 36}, kUpgrade{0, -74};                      // in `left`
inline constexpr Vec2 kWheel{0, 268}, kAchievements{0, 158}, kVideo{0, 48}, kOffer{0, -62};  // `right`
}  // namespace side_place

void BuildMapScene(Object& root);

}  // namespace dunelark
