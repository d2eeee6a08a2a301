/*
 * Builds the part of the map that scrolls: the page, its scenery, the restaurants, the strolling
 * boy, the truck and the level buttons. BuildMapWorld puts them on one page that shares its
 * coordinates with MapLayout, so a layout place serves as a position unchanged. Along the way the
 * parts are bound to the hub and to ManageLevel, and the houses and signs are gathered in a
 * MapSights. RestClearOfHud takes that last, once the levels stand as well.
 */
#include "effects/button_feedback.h"
#include "engine/animation/rig.h"
#include "engine/ui/scroll_view.h"
#include "map/animations_map_buton.h"
#include "map/drag_select_level.h"
#include "map/manage_level.h"
#include "map/ui_map_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/map/map_layer.h"
#include "scenes/map/map_layout.h"
#include "scenes/map/map_screens.h"
#include "scenes/start/motion.h"

namespace dunelark {

namespace {

constexpr engine::TextStyle kPainted{.size = 23, .fill = kit::kBrown};

// Keeps the map's edges out of sight whatever shape the window takes. A new shape brings the current level back
// into view, unless the player has dragged the map elsewhere since.
void FitToScreen(engine::ScrollView& scroll, ManageLevel& levels) {
    // The callback reads content, so that has to be set before it first runs. Scaling goes first,
    // so that the scroll to the current level works with the new size.
    scroll.object().Add<engine::ScreenLayout>([&scroll, &levels] {
        scroll.KeepMiddleThrough([&] { scroll.content->Scaled(CoveringScale()); });
        if (!scroll.MovedByPlayer()) levels.OnScrollToTarget();
    });
}

// Returns the origin of the layout's coordinates.
Object& AddScrollingPage(MapScene& map, float width) {
    Object& view = map.canvas.AddChild("world").Stretched();
    auto& scroll = view.Add<engine::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.content = view.AddChild("grid").Sized({width, 0});
    FitToScreen(scroll, map.levels);
    map.levels.objMap = view;
    map.levels.scrollMap = scroll;
    // Hung from the left edge of a content that is as wide as the layout and has no height, so
    // layout x runs from 0 to width and y counts from the content's middle line.
    return kit::Group(*scroll.content, "page").Anchored(engine::Anchor::Left);
}

struct RestaurantParts {
    Ref<engine::Button> button;
    Ref<Object> upgradeIcon, board;
    Ref<engine::Text> progress;
};

// A tap on the house leads to its upgrades.
RestaurantParts AddRestaurant(MapLayer& layer, const MapLayout::Region& region, int id, std::string nameTerm) {
    Object& stretch = layer.StretchAt(region.at);
    Object& house = kit::Group(stretch, fmt::format("map/restaurant/{}", id), region.at).Sized({310, 260});
    house.Add<UIButtonHandle>();
    kit::AddClick(house);
    kit::Picture(house, region.restaurant);

    Object& arrow = kit::Picture(house, "ui/round-gold", {136, -88}).object();
    kit::Icon(arrow, "icons/upgrade", {0, 2}, 54);
    arrow.Add<Motion>([](Object& each, float seconds) { each.Scaled(0.74f + 0.04f * Motion::Wave(seconds, 1.6f)); });

    // The board is a child of the stretch rather than of the house, so its place comes straight
    // from the layout and it can be kept clear of the HUD on its own.
    Object& board = kit::Picture(stretch, "map/name-board", region.board).object().Scaled(0.8f);
    // Odd ids sing: 1 and 3 do, while 2 and 4 idle.
    kit::Figure(board, "lark", id % 2 ? "sing" : "idle", {56, 52}, 0.8f);
    kit::Label(board, std::move(nameTerm), {0, 29}, {160, 28}, kPainted.Filled(kit::kRed));
    return {house.Add<engine::Button>(), arrow, board, kit::Label(board, "", {0, 3}, {160, 26}, kPainted)};
}

Object& AddNewBadge(MapLayer& layer, const MapLayout::Region& region) {
    Object& badge = kit::Group(layer.StretchAt(region.at), "new", region.at + Vec2{-128, 62});
    badge.rotation = 14;
    kit::Label(kit::Box(badge, "ui/button-red", {0, 0}, {150, 76}).object().Scaled(0.6f), "map.new", {0, 5}, {120, 50},
               kit::kLabel.Sized(36));
    badge.Add<AnimationsMapButon>();
    return badge;
}

// The layout needs at least four regions, in the order burger, BBQ, seafood, steak house, or at()
// throws. The first two restaurants hand their progress text to the hub; the other two show a
// fixed term in its place.
MapSights AddPlaces(MapScene& map, MapLayer& layer, const MapLayout& layout) {
    UIMapHandle& hub = map.hub;
    const RestaurantParts burger = AddRestaurant(layer, layout.regions.at(0), 1, "map.burger");
    const RestaurantParts bbq = AddRestaurant(layer, layout.regions.at(1), 2, "BBQ");
    const RestaurantParts seafood = AddRestaurant(layer, layout.regions.at(2), 3, "Seafood");
    const RestaurantParts steak = AddRestaurant(layer, layout.regions.at(3), 4, "Steak House");
    std::tie(hub.btnUpgrade, hub.imgUpgrade) = std::tie(burger.button, burger.upgradeIcon);
    std::tie(hub.btnUpgradeBBQ, hub.imgUpgradeBBQ) = std::tie(bbq.button, bbq.upgradeIcon);
    std::tie(hub.btnUpgradeSeafood, hub.imgUpgradeSeafood) = std::tie(seafood.button, seafood.upgradeIcon);
    std::tie(hub.btnUpgradeSteakHouse, hub.imgSteakHouse) = std::tie(steak.button, steak.upgradeIcon);
    hub.txtProgressBurger = burger.progress;
    hub.txtProgressBBQ = bbq.progress;
    seafood.progress->SetTerm("map.coming-soon");
    steak.progress->SetTerm("map.coming-soon");
    map.levels.LstNewRes = {AddNewBadge(layer, layout.regions.at(1))};

    Object& sign = kit::Picture(layer.StretchAt(layout.signboard), "map/signboard", layout.signboard).object();
    kit::Label(sign, "map.coming-soon", {0, 21}, {190, 60}, kit::kLabel.Sized(26).Wrapped());

    // Six signs in the end: the signboard, the new badge and the four name boards. map.boards
    // below takes the name boards alone, and houses and boards both follow ids 1 to 4.
    MapSights sights{.signs = {sign, map.levels.LstNewRes.front()}};
    for (const RestaurantParts& each : {burger, bbq, seafood, steak}) {
        sights.signs.push_back(each.board);
        sights.houses.emplace_back(each.button->object());
    }
    map.houses = sights.houses;
    map.boards = {burger.board, bbq.board, seafood.board, steak.board};
    return sights;
}

Object& AddStrollingBoy(MapLayer& layer, Vec2 at) {
    // The stretch is picked 430 to the right of where the group stands. The boy's own position is
    // relative to this group, and his shadow moves with him.
    Object& shore = kit::Group(layer.StretchAt(at + Vec2{430, 0}), "stroll", at);
    Object& boy = kit::Group(shore, "boy");
    kit::Picture(boy, "people/shadow").object().Scaled(0.4f);
    kit::Figure(boy, "customers/surfer", "walk", {0, 30}, 0.25f).timeScale = 0.7f;
    return boy;
}

DragSelectLevel& AddLevelButton(MapLayer& layer, int level, Vec2 at) {
    engine::Button& button = kit::BareButton(layer.StretchAt(at), fmt::format("map/level/{}", level), at, {88, 84});
    auto& parts = button.object().Add<DragSelectLevel>();
    parts.idLevel = level;
    parts.btnClick = button;
    // An entrance's number is moved about from a point below its face.
    parts.imageButton = DragSelectLevel::IsEntrance(level) ? kit::Figure(button.object(), "map/entrance", "", {3, -41})
                                                           : kit::Figure(button.object(), "map/level", "", {0, 0});
    parts.txtLevel = kit::Label(parts.imageButton->object(), "", {0, 5}, {56, 38}, kit::kLabel.Sized(27));
    parts.txtLevel->SetNumber(level);
    parts.star = kit::Picture(button.object(), "MapScreen/0star", {0, -32});
    return parts;
}

void AddLevels(ManageLevel& levels, Object& page, const std::vector<Vec2>& places) {
    MapLayer& buttons = AddMapLayer(page, "levels", 140);
    // Level n ends up at index n - 1 of Drag_Level, since the places are in the order of the
    // levels.
    for (int level = 1; const Vec2 at : places) levels.Drag_Level.emplace_back(AddLevelButton(buttons, level++, at));

    MapLayer& markers = AddMapLayer(page, "gifts", 100);
    for (const int level : ManageLevel::kGemLevels) {
        // Each gem level must have a place on the map, or at() throws. The marker floats 62 above
        // it.
        const Vec2 at = places.at(static_cast<std::size_t>(level - 1)) + Vec2{0, 62};
        Object& marker = kit::Picture(markers.StretchAt(at), "map/gem-marker", at).object();
        marker.Add<Motion>(
            [at](Object& each, float seconds) { each.position.y = at.y + 4 * Motion::Wave(seconds, 1.8f); });
        levels.LstPlusGems.emplace_back(marker);
    }

    // Stands on the page itself, not in a stretch, and is made after both layers, so it lies in
    // front of the level buttons and the gem markers.
    levels.avatar = kit::Group(page, "avatar");
    engine::Rig& pin = kit::Figure(*levels.avatar, "map/pin", "idle", {0, 0});
    // Another clip falls back to idle when it completes. The check keeps the end of idle from
    // starting it anew.
    pin.onComplete.Connect(pin, [&pin](const std::string& clip) {
        if (clip != "idle") pin.Play("idle");
    });
    levels.ObjSkeletonAvata = pin;
}

}  // namespace

void BuildMapWorld(MapScene& map) {
    const MapLayout& layout = MapLayout::Get();
    Object& page = AddScrollingPage(map, layout.width);
    AddMapScenery(page, layout);

    MapLayer& places = AddMapLayer(page, "places", 420);
    map.hub.rectBoy = AddStrollingBoy(places, layout.stroll);
    MapSights sights = AddPlaces(map, places, layout);
    // The truck bakes while it is out of sight, so it belongs to no stretch.
    map.truck = kit::Picture(page, "map/truck", layout.truck).object();
    AddLevels(map.levels, page, layout.levels);
    RestClearOfHud(map, std::move(sights));
}

}  // namespace dunelark
