/*
 * Assembles the burger kitchen. A KitchenBuilder makes the two counters and the stations, some
 * stations become pans and machines, and others are locked. The results go to two places: clocks
 * and pans to the set-up, pictures, effects and products to the level controller. Station numbers
 * link the tables, so Layout must list a station before Locks, kUpgradable or a Make function can
 * use it.
 */
#include "core/game_test_setting.h"
#include "kitchen/clock_manage.h"
#include "kitchen/manage_food.h"
#include "kitchen/menu_bar_add.h"
#include "kitchen/product_object.h"
#include "level/game_play.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/backdrop.h"
#include "scenes/kitchen/flourishes.h"
#include "scenes/kitchen/kitchen_builder.h"
#include "scenes/kitchen/kitchens.h"

namespace dunelark {
namespace {

using namespace burger_station;

// From back to front. The level controller swaps in the pictures of the upgraded items.
std::vector<StationLayout> Layout() {
    // The order is the depth, from the back row near -90 to the front row near -276, so nearer
    // trays overlap those behind.
    return {
        {kCoffeeMachine, "Burger/Up1/coffee", {-560, -72}},
        {kKetchup, "Burger/Up1/sauce", {-444, -100}},
        {kHotdogPan, "Burger/Up1/sausagepan", {-318, -90}},
        {kLettuce, "Burger/Up1/lettuce", {64, -92}},
        {kTomato, "Burger/Up1/tomato", {172, -92}},
        {kBurgerPan, "Burger/Up1/burgerpan", {406, -90}},
        {kFryer, "Burger/Up1/potato_machine", {566, -78}},
        {kSausages, "Burger/Up1/sausage_disk", {-390, -186}},
        {kPatties, "Burger/Up1/meat_disk", {438, -186}},
        {kFries, "kitchen/fries-tray", {570, -186}},
        {kBin, "kitchen/bin", {-11, -200}},
        {kCupcakes, "kitchen/cupcake-stand", {-556, -238}},
        {kHotdogBuns, "Burger/Up1/hd_bun", {-404, -274}},
        {kBurgerBuns, "Burger/Up1/hbg_bun", {448, -276}},
        {kSnacks, "kitchen/snack-stand", {574, -278}},
    };
}

// The coffee machine, the burger pan, the patties, the burger buns and the bin have no row, so
// Lock is not told of them.
std::vector<Locking> Locks() {
    constexpr float kHop = 4;
    return {
        {.number = kLettuce, .entry = ManageFood::kLettuce, .landsAt = kHop},
        {.number = kTomato, .entry = ManageFood::kTomato, .landsAt = kHop},
        {.number = kSausages, .entry = ManageFood::kSausages, .landsAt = kHop},
        {.number = kHotdogPan, .entry = ManageFood::kHotdogPan},
        {.number = kHotdogBuns, .entry = ManageFood::kHotdogBuns, .landsAt = kHop},
        {.number = kKetchup, .entry = ManageFood::kKetchup, .landsAt = kHop},
        {.number = kFryer, .entry = ManageFood::kFryer, .landsAt = kHop},
        {.number = kFries, .entry = ManageFood::kFries, .announced = false},
        {.number = kCupcakes, .entry = ManageFood::kCupcakes, .landsAt = kHop},
        {.number = kSnacks, .entry = ManageFood::kSnacks, .landsAt = kHop},
    };
}

// In the order of the controller's upgrade feedback.
constexpr struct {
    // Couples a station with the controller's field for its picture. The field is a pointer to
    // member, so one loop can fill eleven differently named fields. The row's position matters
    // too, as it becomes the index in both effect lists: kPatties is 0 and kFryer is 10.
    int station;
    Ref<engine::Image> GamePlay::*picture;
} kUpgradable[] = {
    {kPatties, &GamePlay::FoodItemMeat},         {kBurgerPan, &GamePlay::PanBurger},
    {kBurgerBuns, &GamePlay::FoodItemBunBurger}, {kLettuce, &GamePlay::FoodItemLectuce},
    {kTomato, &GamePlay::FoodItemTomato},        {kSausages, &GamePlay::FoodItemSausage},
    {kHotdogPan, &GamePlay::PanHotdog},          {kHotdogBuns, &GamePlay::FoodItemBunHotdog},
    {kKetchup, &GamePlay::FoodItemKetchup},      {kCoffeeMachine, &GamePlay::CoffeeMachine},
    {kFryer, &GamePlay::FoodItemFried},
};

ClockManage& MakeCoffeeMachine(KitchenBuilder& kitchen) {
    ClockManage& clock = kitchen.MakeMachine(kCoffeeMachine, ClockType::SODA, {52, 66});
    AddPouring(clock.object());
    // The cups are a second button on the machine's station and have no place of their own in
    // Layout.
    kitchen.AddSecondButton(kCoffeeCups, kCoffeeMachine);
    kitchen.AddCups(clock, kCoffeeMachine,
                    {.size = {48, 53}, .places = {{-42, -26}, {0, -26}, {42, -26}}, .steams = true});
    return clock;
}

void MakeFryer(KitchenBuilder& kitchen) {
    constexpr Vec2 kDial{44, 58};
    ClockManage& clock = kitchen.MakeMachine(kFryer, ClockType::FIRES, kDial);
    AddSizzle(clock.object());
    // The bubbles are a child of the clock, which sits at the dial. Taking the dial away gives
    // {-44, -54}, which lands on {0, 4} as measured from the station.
    AddBubbles(clock.object(), Vec2{0, 4} - kDial, {76, 20});
    // The carton follows the fryer's upgrade level as it is when the scene is built: level 2 gives
    // "Burger/Up2/potato". The fries tray is not in kUpgradable, so the loop there does not bind
    // this picture.
    const std::string cartons = fmt::format("Burger/Up{}/potato", GameTestSetting::Fried_Up.Get());
    // Renamed from whatever Picture gave it, so that it can be found by name under the tray's
    // picture.
    kit::Picture(kitchen[kFries].picture->object(), cartons).object().name = "icon";
}

}  // namespace

void BuildBurgerScene(Object& root) {
    KitchenBuilder kitchen(root, BurgerKitchen());
    ManageFood& setup = root.AddChild("set-up").Add<ManageFood>();
    GamePlay& level = root.AddChild("level").Add<GamePlay>();
    level.bg = AddSeaside(kitchen.canvas(), "burger", TimeOfDay::Noon);
    AddCounterTop(kitchen.canvas(), "burger/counter");

    // A braced list is evaluated from left to right, so counter 0 is built before counter 1 and
    // also comes first in the list.
    level.ListMenuBar = {kitchen.AddBurgerCounter(0, TypePosChar::BARWAIT1, {-116, -90}),
                         kitchen.AddBurgerCounter(1, TypePosChar::BARWAIT2, {-37, -90})};
    // Has to come before the pans, machines and locks, which refer to stations by number.
    kitchen.AddStations(Layout());
    setup.imgNofireBurger = kitchen.MakePan(kBurgerPan, ClockType::BURGER);
    setup.imgNofireHotdog = kitchen.MakePan(kHotdogPan, ClockType::HOTDOG);
    setup.ObjClockCola = MakeCoffeeMachine(kitchen);
    MakeFryer(kitchen);
    kitchen.Lock(setup, Locks());

    // Pushes one effect of each kind per row, which keeps the two lists in step with each other
    // and with kUpgradable. Skipping a row in one of them would shift every later effect to the
    // wrong item.
    for (const auto& [station, picture] : kUpgradable) {
        level.*picture = kitchen[station].picture;
        level.LstEffectItem.push_back(kitchen[station].bounce);
        level.LstUpgradeEffect.push_back(kitchen[station].upgradeEffect);
    }
    kitchen.Finish(level, kBurgerRestaurant);
    // The button and the products are taken from the builder at the very end, when nothing more
    // will be added to the kitchen.
    level.cupcake = kitchen.cupcakeButton;
    level.ListProductObj = kitchen.products;
}

}  // namespace dunelark
