/*
 * Puts the map scene together under one canvas: rule components, layers, the scrolling world, the
 * screens and the loading covers. LayOut creates the objects that MapScene refers to, and the
 * builders after it share that struct to find their parents and to bind what they make. The world
 * comes before the screens, so truck, houses and boards are bound by the time the first screen is
 * built.
 */
#include "scenes/map/map_scene.h"

#include "map/manage_level.h"
#include "map/map_controller.h"
#include "map/ui_map_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/shared_sprites.h"
#include "scenes/layers.h"
#include "scenes/map/map_screens.h"
#include "scenes/rewards/rewards.h"
#include "scenes/services/services.h"
#include "scenes/shop/shop.h"
#include "scenes/start/loading_screen.h"
#include "scenes/tutorial/map_tutorial.h"
#include "scenes/upgrades/upgrades.h"

namespace dunelark {

namespace {

// The rows are placed from the lower corners of a band that hangs from the top of the screen, cut so that the
// places of the scene and of a long screen both come out at the height of the rows.
Object& SideRow(Object& hud, std::string name, Vec2 corner, Vec2 at) {
    // The band is at.y + 134 high and the row stands at.y above its lower edge, so at.y cancels
    // out: 390 gives a band of 524 with the row 524 - 390 = 134 below the top, and 268 gives 402
    // with the same 134.
    Object& band = hud.AddChild(std::move(name)).Sized({0, at.y + side_place::kBelowTop});
    band.anchorMin = engine::Anchor::TopLeft;
    band.anchorMax = engine::Anchor::TopRight;
    band.pivot = engine::Anchor::Top;
    return kit::Group(band, "buttons", at).Anchored(corner);
}

MapScene LayOut(Object& canvas) {
    Object& rules = canvas.AddChild("rules");
    Object& hud = kit::Layer(canvas, "hud", layers::kHud);
    return {.canvas = canvas,
            .hud = hud,
            .left = SideRow(hud, "left", engine::Anchor::BottomLeft, {62, 390}),
            .right = SideRow(hud, "right", engine::Anchor::BottomRight, {-62, 268}),
            .popups = kit::Layer(canvas, "popups", layers::kPopups),
            .overlays = kit::Layer(canvas, "overlays", layers::kPopups, 50),
            .hub = rules.Add<UIMapHandle>(),
            .controller = rules.Add<MapController>(),
            .levels = rules.Add<ManageLevel>()};
}

// From back to front.
void BuildScreens(MapScene& map) {
    BuildTopBarMap(map);
    BuildNavigation(map);
    BuildServiceScreens(map);
    BuildCupcakeTruck(map);
    BuildAchievements(map);
    BuildDailyBonus(map);
    BuildSpinWheel(map);
    BuildLevelScreen(map);
    BuildUpgrades(map);
    BuildHeartPopup(map);
    BuildMilestonePopups(map);
    BuildShop(map);

    BuildContentStep(map);
}

}  // namespace

void BuildMapScene(Object& root) {
    Object& canvas = kit::RootCanvas(root);
    AddSpriteHolders(canvas);

    MapScene map = LayOut(canvas);
    // The controller gets the rows themselves, and the builders that follow put the buttons into
    // them.
    map.controller.LstBtnLeft = map.left;
    map.controller.LstBtnRight = map.right;
    map.hub.canvas = map.popups;

    BuildMapWorld(map);
    BuildScreens(map);
    BuildMapTutorial(map);

    map.levels.imgOvelay = kit::Blocker(kit::Layer(canvas, "zoom", layers::kHud, 10));
    map.hub.uiWarningHandle = kit::Toast(kit::Group(map.overlays, "over-boosters", {0, 84}));
    map.hub.loading = BuildLoadingScreen(canvas, LoadingPlace::Map);
    map.hub.LoadingOut = BuildArrivalCover(canvas).object();
}

}  // namespace dunelark
