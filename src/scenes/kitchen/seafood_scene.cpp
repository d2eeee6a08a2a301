/*
 * Lays out the seafood level and wires it to its set-up and controller. Tables give the positions
 * and locks; helper steps then turn plain stations into pans, a cola machine and a soup pot.
 * BuildSeafoodScene keeps the order: stations, machines, locks, upgrade lists, then Finish, and
 * last the steps that need what Finish adds.
 */
#include "core/game_test_setting.h"
#include "kitchen/clock_manage.h"
#include "kitchen/item_click.h"
#include "kitchen/load_item_seafood.h"
#include "level/game_manage.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/flourishes.h"
#include "scenes/kitchen/kitchens.h"
#include "scenes/kitchen/packaged_scene.h"

namespace dunelark {
namespace {

using namespace seafood_station;
using Setup = LoadItemSeafood;

// From back to front. The level controller swaps in the pictures of the upgraded items.
std::vector<StationLayout> Layout() {
    const std::string art = "packages/seafood/";
    return {
        {kSoupPot, art + "sfpan_soup_1", {-540, -74}},
        {kFishPan, art + "sfpan_fish_1", {-372, -90}},
        {kCheese, "bbq/cheese-board", {64, -92}},
        {kSnacks, art + "snack_basket", {172, -92}},
        {kLobsterPan, art + "sfpan_lobster_1", {406, -90}},
        {kColaMachine, art + "sfmachine_juice_1", {562, -72}},
        {kSoupBowls, art + "soup_tray", {-542, -186}},
        {kFish, art + "sffish_1", {-382, -186}},
        {kLobster, art + "sflobster_1", {438, -186}},
        {kColaTray, "kitchen/soup-tray", {570, -186}},
        {kBin, "kitchen/bin", {-11, -200}},
        {kSauce, art + "sfsauce_1", {-544, -274}},
        {kVegetables, art + "sfvegie_1", {-404, -274}},
        {kLemon, art + "sflemon_1", {448, -276}},
        {kSalad, art + "sfsalad_1", {576, -276}},
    };
}

// The number finds the station in the builder, the entry its slot in the set-up's lists. Rows
// without a padlock leave their LockArray entry empty but still get a cloth, as they are
// announced. The cola machine has no row, so Lock leaves it as built.
std::vector<Locking> Locks() {
    return {
        {.number = kFish, .entry = Setup::kFish, .padlocked = false},
        {.number = kFishPan, .entry = Setup::kFishPan, .padlocked = false},
        {.number = kVegetables, .entry = Setup::kVegetables},
        {.number = kSauce, .entry = Setup::kSauce},
        {.number = kLobster, .entry = Setup::kLobster},
        {.number = kLobsterPan, .entry = Setup::kLobsterPan},
        {.number = kLemon, .entry = Setup::kLemon},
        {.number = kSalad, .entry = Setup::kSalad},
        {.number = kCheese, .entry = Setup::kCheese},
        {.number = kSoupPot, .entry = Setup::kSoupPot},
        {.number = kSoupBowls, .entry = Setup::kSoupBowls, .padlocked = false},
    };
}

void MakePans(KitchenBuilder& kitchen, Setup& setup) {
    constexpr Vec2 kCoverSize{176, 108};
    setup.imgNofireFish = kitchen.MakePan(kFishPan, ClockType::PAN_FISH, {.foodOrigin = {-10, -10}});
    setup.imgNofireLobster = kitchen.MakePan(kLobsterPan, ClockType::PAN_LOBSTER, {.foodOrigin = {-22, 4}});
    // Both covers start without a sprite, so their size is given here.
    setup.imgNofireFish->object().size = setup.imgNofireLobster->object().size = kCoverSize;
    AddDoneGlints(kitchen[kFishPan], FoodCook::Foodstye::FISH);
    AddDoneGlints(kitchen[kLobsterPan], FoodCook::Foodstye::LOBSTER);
}

// It pours into one glass, and the full ones wait on a tray of their own.
void MakeColaMachine(KitchenBuilder& kitchen, Setup& setup) {
    ClockManage& clock = kitchen.MakeMachine(kColaMachine, ClockType::SODA, {-52, 66});
    AddPouring(clock.object());
    // This is the one glass under the spout; those on the tray are the machine's FriedFood.
    clock.ImgProduct = kit::Box(kitchen[kColaMachine].picture->object(), {}, {0, -24}, {40, 53});
    kitchen.AddSecondButton(kColaSpout, kColaMachine);
    kitchen.AddCups(clock, kColaTray, {.size = {45, 60}, .places = {{-36, 16}, {0, 16}, {36, 16}}});
    for (const Ref<Object>& glass : clock.FriedFood) {
        // Each glass gets a hidden parent of its own, and LstCoca holds those parents. A glass is
        // seen when both it and its place are shown, so the two can be switched separately.
        Object& place = kit::Group(kitchen[kColaTray].picture->object(), "place").Hidden();
        glass->SetParent(place);
        setup.LstCoca.emplace_back(place);
    }
    setup.drinkMachine = clock;
}

void MakeSoupPot(KitchenBuilder& kitchen, Setup& setup) {
    ClockManage& clock = kitchen.MakeSoupPot(kSoupPot, ClockType::PANSOUP, {44, 62});
    // The three bowls share one spot; the group below supplies the offset that places them on the
    // tray.
    kitchen.AddCups(clock, kSoupBowls, {.size = {58, 50}, .places = std::vector<Vec2>(3)});
    Object& bowls = kit::Group(kitchen[kSoupBowls].picture->object(), "bowls", {108, 32});
    for (const Ref<Object>& bowl : clock.FriedFood) bowl->SetParent(bowls);
    // LstCoke receives the soup bowls, while the cola glasses are in LstCoca. It is filled after
    // AddCups, which creates the entries.
    setup.LstCoke = clock.FriedFood;
}

}  // namespace

void BuildSeafoodScene(Object& root) {
    KitchenBuilder kitchen(root, SeafoodKitchen());
    Setup& setup = root.AddChild("set-up").Add<Setup>();
    GameManage& level = root.AddChild("level").Add<GameManage>();
    AddPackagedBackdrop(kitchen.canvas(), setup);

    // The counters stand 79 apart, one more than their tap width of 78, so their areas do not
    // overlap. Being made before the layout, they lie behind its stations.
    kitchen.AddCounter(kCounters[0], 0, {-116, -90}, {0, 8});
    kitchen.AddCounter(kCounters[1], 1, {-37, -90}, {0, 8});
    kitchen.AddStations(Layout());
    kitchen.AddUnseen(kSeats);
    MakePans(kitchen, setup);
    MakeColaMachine(kitchen, setup);
    MakeSoupPot(kitchen, setup);
    kitchen.Lock(setup, Locks());

    const std::vector<int> celebrated{kFish,       kFishPan, kVegetables, kSauce,       kLobster,
                                      kLobsterPan, kLemon,   kSalad,      kColaMachine, kSoupPot};
    // The last two stations change places between the lists: the pictures end with soup pot then
    // cola machine, the bounces and effects with cola machine then soup pot. An index from one
    // list does not fit the others there.
    BindUpgrades(level, kitchen,
                 {kFish, kFishPan, kVegetables, kSauce, kLobster, kLobsterPan, kLemon, kSalad, kSoupPot, kColaMachine},
                 celebrated, celebrated);
    kitchen.Finish(level, kSeafoodRestaurant);
    FitPlates(level, {0, 0}, {100, 52});
    // Taken after Finish, because the bar slots may still add items there.
    level.LstItemClick = kitchen.items;
}

}  // namespace dunelark
