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

// Where each kit::SideButton stands.
namespace side_place {
inline constexpr Vec2 kShop{0, 170}, kOutfits{0, 60}, kUpgrade{0, -50};                      // in `left`
inline constexpr Vec2 kWheel{0, 292}, kAchievements{0, 182}, kVideo{0, 72}, kOffer{0, -38};  // `right`
}  // namespace side_place

void BuildMapScene(Object& root);

}  // namespace dunelark
