#pragma once

#include <vector>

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
    Object& left;  // the rows of side buttons; their places are below
    Object& right;
    Object& popups;    // fills the screen; the later a popup is built, the further in front it lies
    Object& overlays;  // the same, above every popup: tutorials and toasts

    UIMapHandle& hub;
    MapController& controller;
    ManageLevel& levels;

    // Bound as the scene is built.
    Ref<Object> truck{};                          // the cupcake truck's picture, which scrolls with the map
    std::vector<Ref<Object>> houses{}, boards{};  // each restaurant's house and name board, in the order of their ids
    Ref<TopBarMap> topBar{};
    Ref<LevelScreen> levelScreen{};
};

// Where each kit::SideButton stands: in a row under the top bar at either side, above the road of the levels, so
// that no level is ever hidden under one. On a screen more than twice as wide as high the rows stand further in.
namespace side_place {
inline constexpr float kBelowTop = 134;  // from the top of the screen to the middle of the rows
inline constexpr float kStep = 112;
inline constexpr Vec2 kShop{0, 0}, kOutfits{kStep, 0}, kUpgrade{2 * kStep, 0};  // in `left`
inline constexpr Vec2 kWheel{0, 0}, kAchievements{-kStep, 0}, kVideo{-2 * kStep, 0}, kOffer{-3 * kStep, 0};  // `right`
}  // namespace side_place

void BuildMapScene(Object& root);

}  // namespace dunelark
