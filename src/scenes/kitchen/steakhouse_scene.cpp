/*
 * Builds the steakhouse kitchen under a given root object: stations, ovens, drink machine, soup,
 * padlocks and upgrade bindings. Layout and Locks are plain tables, while MakeOven and
 * MakeDrinkMachine add the working parts to stations that AddStations has already placed. Control
 * runs from the backdrop to the stations, then the cooking parts, the locks and the upgrades, and
 * ends with the level component. The ManageItem and GameManage components are made first, because
 * the later steps write their results into them.
 */
#include "core/game_test_setting.h"
#include "kitchen/clock_manage.h"
#include "kitchen/item_click.h"
#include "kitchen/manage_item.h"
#include "level/game_manage.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/flourishes.h"
#include "scenes/kitchen/kitchens.h"
#include "scenes/kitchen/packaged_scene.h"

namespace dunelark {
namespace {

using namespace steak_station;

std::string Art(std::string_view name) {
    return fmt::format("packages/steakhouse/{}", name);
}

// From back to front. The level controller swaps in the pictures of the upgraded items, but for the ovens.
std::vector<StationLayout> Layout() {
    // The level is read when the scene is built, so an oven shows the picture of the level it has
    // then: at level 2 the steak oven gets packages/steakhouse/shoven_meat_2.
    return {
        {kSteakOven, Art(fmt::format("shoven_meat_{}", ItemLevels::Pan_Meat_Up.Get())), {-400, -70}},
        {kCake, Art("cake_stand"), {-130, -90}},
        {kDrinkMachine, Art("shmayruou_1"), {113, -80}},
        {kChickenOven, Art(fmt::format("shoven_chicken_{}", ItemLevels::Pan_Chicken_Up.Get())), {436, -70}},
        {kSoupPot, Art("shnoisoup_1"), {570, -74}},
        {kCorn, Art("shbap_1"), {-530, -190}},
        {kSteak, Art("shbittet_1"), {-390, -190}},
        {kChicken, Art("shduiga_1"), {438, -190}},
        {kSoupBowls, "kitchen/soup-tray", {570, -190}},
        {kBin, "kitchen/bin", {-11, -200}},
        {kSauce, Art("shsauce_1"), {-544, -276}},
        {kAsparagus, Art("shmangtay_1"), {-404, -276}},
        {kPotato, Art("shkhoaitay_1"), {432, -278}},
        {kLettuce, Art("shlectuce_1"), {532, -278}},
        {kChili, Art("shketchup_1"), {608, -276}},
    };
}

// Fields left out keep the defaults of Locking. The steak oven, the drink machine and the bin have
// no entry here, so they are not handed to Lock.
std::vector<Locking> Locks() {
    return {
        {.number = kSteak, .entry = ManageItem::kSteak, .padlocked = false},
        {.number = kAsparagus, .entry = ManageItem::kAsparagus, .padlocked = false},
        {.number = kCorn, .entry = ManageItem::kCorn},
        {.number = kSauce, .entry = ManageItem::kSauce},
        {.number = kChicken, .entry = ManageItem::kChicken},
        {.number = kChickenOven, .entry = ManageItem::kChickenOven, .announced = false},
        {.number = kPotato, .entry = ManageItem::kPotato},
        {.number = kLettuce, .entry = ManageItem::kLettuce},
        {.number = kChili, .entry = ManageItem::kChili},
        {.number = kCake, .entry = ManageItem::kCake, .announced = false},
        {.number = kSoupPot, .entry = ManageItem::kSoupPot, .announced = false},
        {.number = kSoupBowls, .entry = ManageItem::kSoupBowls, .announced = false},
    };
}

ManageItem::Oven MakeOven(KitchenBuilder& kitchen, int number, ClockType type, FoodCook::Foodstye food) {
    ManageItem::Oven oven;
    // Braced lists run from left to right, so the pan's own cover is made first and is the first
    // of the two.
    oven.covers = {kitchen.MakePan(number, type, {.slots = {{{0, -14}, {0, 40}}}, .dialFromSlot = {62, 0}}),
                   kitchen.AddCover(number)};
    for (const Ref<engine::Image>& cover : oven.covers) cover->sprite = Art("nofire");
    // A child of the oven's picture, 36 above its centre, so the door moves along with the oven.
    oven.upperDoor = kit::Picture(kitchen[number].picture->object(), Art("oven_door"), {0, 36}).object();
    // This flips the sign, so an offset of 50 becomes -50. It must run once per oven, since a
    // second pass would put the mark back on the dial's side.
    kitchen[number].station->CheckClick->position.x *= -1;  // the dials have the right-hand side
    AddDoneGlints(kitchen[number], food);
    return oven;
}

ClockManage& MakeDrinkMachine(KitchenBuilder& kitchen) {
    ClockManage& clock = kitchen.MakeMachine(kDrinkMachine, ClockType::SHPANVOTKA, {56, 52});
    AddPouring(clock.object());
    // The cups have a number but no row in Layout; they share the machine's station through this
    // second button.
    kitchen.AddSecondButton(kDrinkCups, kDrinkMachine);
    // The places are 36 apart and a cup is 40 wide, so neighbours overlap by 4.
    kitchen.AddCups(clock, kDrinkMachine, {.size = {40, 52}, .places = {{-36, -20}, {0, -20}, {36, -20}}});
    return clock;
}

}  // namespace

void BuildSteakHouseScene(Object& root) {
    KitchenBuilder kitchen(root, SteakHouseKitchen());
    ManageItem& setup = root.AddChild("set-up").Add<ManageItem>();
    GameManage& level = root.AddChild("level").Add<GameManage>();
    AddPackagedBackdrop(kitchen.canvas(), setup);
    // The chicken oven would hide the plant and the lark where they usually stand.
    for (const Ref<Object>& ornament : kitchen.canvas().Find("counter-top")->Children()) {
        // An ornament at 300 moves to 152, while one at 0 or further left stays. The counter-top
        // must be on the canvas by now, as the result of Find is used at once.
        if (ornament->position.x > 0) ornament->position.x -= 148;
    }

    kitchen.AddCounter(kCounter, 0, {-30, -90}, {0, 8});
    // Comes before the ovens and machines, which look their stations up by number.
    kitchen.AddStations(Layout());
    kitchen.AddUnseen(kSeats);
    // The two ovens are built alike and differ in number, clock type and food.
    setup.steakOven = MakeOven(kitchen, kSteakOven, ClockType::PANBITTET, FoodCook::Foodstye::BITET);
    setup.chickenOven = MakeOven(kitchen, kChickenOven, ClockType::PANDUIGA, FoodCook::Foodstye::CHICKEN);
    setup.drinkMachine = MakeDrinkMachine(kitchen);
    // The pot's clock goes straight to its bowls and is not kept in the set-up, unlike the drink
    // machine's. One bowl stands behind and two in front, 27 to either side.
    kitchen.AddCups(kitchen.MakeSoupPot(kSoupPot, ClockType::SHPANSOUP, {-44, 62}), kSoupBowls,
                    {.size = {54, 46}, .places = {{0, 22}, {-27, 6}, {27, 6}}});
    kitchen.Lock(setup, Locks());

    // The first two lists hold the same ten stations in different orders: the drink machine leads
    // the first and comes last but one in the second. The third list adds the two ovens. A new
    // upgradable station has to be considered for all three.
    BindUpgrades(level, kitchen,
                 {kDrinkMachine, kSteak, kAsparagus, kCorn, kSauce, kChicken, kPotato, kLettuce, kChili, kSoupPot},
                 {kSteak, kAsparagus, kCorn, kSauce, kChicken, kPotato, kLettuce, kChili, kDrinkMachine, kSoupPot},
                 {kSteak, kSteakOven, kAsparagus, kCorn, kSauce, kChicken, kChickenOven, kPotato, kLettuce, kChili,
                  kDrinkMachine, kSoupPot});
    kitchen.Finish(level, kSteakHouseRestaurant);
    FitPlates(level, {2, -2}, {80, 42});
    // Handed over at the end, once the stations, pans and cups have been made.
    level.LstItemClick = kitchen.items;
}

}  // namespace dunelark
