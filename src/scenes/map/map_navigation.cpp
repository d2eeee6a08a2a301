/*
 * Builds the travel panel with its destinations, and the shortcut buttons that lead to it and to
 * the truck. The taps go to one UINaviagteButtonHandle, which also receives the objects it shows,
 * hides or locks. BuildNavigation gives it the scroll view and the landing rule before it adds the
 * panel and the buttons.
 */
#include "map/manage_level.h"
#include "map/map_controller.h"
#include "map/top_bar_map.h"
#include "map/ui_naviagte_button_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_screens.h"

namespace dunelark {

using Navigation = UINaviagteButtonHandle;

namespace {

// One card for each entry, from left to right. `go` is the method a tap calls, and `lock` the
// field that receives the padlock; it is null for a place without one.
constexpr struct Destination {
    const char *name, *picture, *term;
    void (Navigation::*go)();
    Ref<Object> Navigation::*lock;
} kDestinations[] = {
    {"burger", "map/restaurant-burger", "map.burger", &Navigation::scrollToBurger, nullptr},
    {"bbq", "map/restaurant-bbq", "BBQ", &Navigation::scrollToBBQ, &Navigation::navBBQLockImg},
    {"seafood", "map/restaurant-seafood", "Seafood", &Navigation::scrollToSeafood, &Navigation::navSeafoodLockImg},
    {"steak", "map/restaurant-steak", "Steak House", &Navigation::scrollToSteakHouse,
     &Navigation::navSteakHouseLockImg},
    {"beyond", "map/signboard", "map.coming-soon", &Navigation::scrollToComingSoon, nullptr},
};

void AddDestination(Navigation& navigation, Object& panel, const Destination& place, float x) {
    engine::Button& card = kit::BareButton(panel, fmt::format("travel/{}", place.name), {x, -8}, {190, 200});
    card.object().Add<engine::Image>("ui/card");
    kit::Icon(card.object(), place.picture, {0, 22}, 156);
    kit::Label(card.object(), place.term, {0, -66}, {168, 32}, kit::kLabel.Sized(23));
    card.onClick.Connect(navigation, place.go);
    // Told apart by its handler: only the last destination gets a question mark over its picture.
    if (place.go == &Navigation::scrollToComingSoon) kit::Icon(card.object(), "hint/question", {0, 37}, 54);
    if (place.lock) navigation.*place.lock = kit::Icon(card.object(), "icons/lock", {58, -22}, 56).object();
}

void AddPanel(Navigation& navigation) {
    Object& root = navigation.object();
    // Large enough to cover the screen when a tablet scales the panel down.
    Object& shade = kit::Box(root, engine::Sprite::Solid(), {0, 0}, {4000, 2000}).object().Hidden();
    shade.Get<engine::Image>()->color = kit::kDusk.WithAlpha(0.45f);
    // A tap beside the panel calls the same toggle as the compass and the close button.
    shade.Add<engine::Button>().onClick.Connect(navigation, &Navigation::ToggleButton);
    navigation.imgBlack = shade;

    // Starts out low: the panel inside is 160 higher, so its middle is at -600 and, being 320
    // tall, its top edge at -440.
    navigation.navPanel = kit::Group(root, "travel", {0, -760}).Hidden();
    Object& panel = kit::Box(*navigation.navPanel, "ui/panel", {0, 160}, {1090, 320}).object();
    // Keeps a tap between the cards from reaching the shade behind, which would toggle the panel.
    panel.Add<engine::TapBlocker>();
    // The exchange passes the old x and then steps it, giving -404, -202, 0, 202 and 404. Cards
    // 190 wide thus leave gaps of 12, and five of them are centred; another entry needs a new
    // start.
    for (float x = -404; const Destination& place : kDestinations)
        AddDestination(navigation, panel, place, std::exchange(x, x + 202));
    kit::Ribbon(panel, "map.travel-title");
    engine::Button& exit = kit::CloseButton(panel, "travel/close");
    exit.onClick.Connect(navigation, &Navigation::ToggleButton);
    navigation.exitBtn = exit.object();
}

void AddButtons(MapScene& map, Navigation& navigation) {
    constexpr float kButtonY = -160;  // where the top bar puts the truck's on a tablet
    // The row is raised by what its buttons are lowered: 66 + 160 puts it at 226, and the buttons
    // at -160 end up 66 above the bottom anchor.
    Object& row = kit::Group(map.hud, "shortcuts", {0, 66 - kButtonY});
    row.anchorMin = engine::Anchor::BottomLeft;
    row.anchorMax = engine::Anchor::BottomRight;
    map.controller.shortcuts = row;

    engine::Button& truck = kit::SideButton(row, "map/to-truck", "icons/cupcake", "map.truck", {170, kButtonY});
    truck.object().Anchored(engine::Anchor::Left);
    truck.onClick.Connect(navigation, &Navigation::scrollToIceCreamTruck);
    map.topBar->btnCupCakeNav = truck.object();

    engine::Button& open = kit::SideButton(row, "map/travel", "icons/compass", "map.travel", {62, kButtonY});
    open.object().Anchored(engine::Anchor::Left);
    open.onClick.Connect(navigation, &Navigation::ToggleButton);

    // A child of the truck's button, so that the warning stays beside it wherever the button is
    // moved.
    Object& warning =
        kit::Box(kit::Group(truck.object(), "warning", {150, 4}), "ui/toast", {75, 0}, {350, 72}).object();
    kit::Label(warning, "map.truck-locked", {0, 2}, {320, 54}, kit::kLabel.Sized(21).Wrapped());
    navigation.cupcakeWarning = warning.Hidden();
}

}  // namespace

void BuildNavigation(MapScene& map) {
    auto& navigation = kit::Group(map.popups, "navigation").Add<Navigation>();
    navigation.scrollMap = map.levels.scrollMap;
    // Copies the lists of houses and boards as they are now, so both must be filled before this
    // call. The HUD is measured only when a trip lands, so buttons added afterwards still count.
    LandClearOfHud(map, navigation);
    AddPanel(navigation);
    AddButtons(map, navigation);
}

}  // namespace dunelark
