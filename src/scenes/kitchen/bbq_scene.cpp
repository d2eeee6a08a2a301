/*
 * Assembles the barbecue kitchen and registers the templates of its dishes. BuildBbqScene lets a
 * KitchenBuilder make the stations, then turns some of them into pans and machines, locks others,
 * and hands the results to the set-up and the level controller. Stations are known by number
 * throughout: Layout places them, and Locks ties them to the set-up's entries. RegisterBbqDishes
 * is separate and needs no scene.
 */
#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "engine/resources/resources.h"
#include "kitchen/bbq_resources.h"
#include "kitchen/clock_manage.h"
#include "kitchen/disable_dish.h"
#include "kitchen/item_click.h"
#include "level/game_manage.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/backdrop.h"
#include "scenes/kitchen/flourishes.h"
#include "scenes/kitchen/kitchen_builder.h"
#include "scenes/kitchen/kitchens.h"

namespace dunelark {
namespace {

using namespace bbq_station;

// From back to front. The set-up swaps in the pictures of the upgraded items.
std::vector<StationLayout> Layout() {
    // Rows lower on the screen come later in the list, so that nearer trays overlap those behind
    // them. A new station belongs at the depth of its row.
    const std::string plain = "bbq/bbqimage/up1/";
    return {
        {kSoupPot, plain + "potsoup_1", {-574, -74}},
        {kSoupBowls, "kitchen/soup-tray", {-456, -92}, {116, 92}},
        {kMeatGrill, plain + "PanMeat_1", {-314, -90}},
        {kCheese, "bbq/cheese-board", {-104, -92}},
        {kShrimpGrill, plain + "PanShirmp_1", {406, -90}},
        {kBeerMachine, plain + "machinebeer_1", {562, -72}},
        {kChili, plain + "Chili_1_1", {-530, -186}},
        {kMeat, plain + "Meat_1", {-390, -186}},
        {kShrimp, plain + "Shirmp_1", {438, -186}},
        {kCucumber, plain + "Cucumber_1", {570, -186}},
        {kBin, "bbq/bin", {-11, -200}},
        {kSauce, plain + "Suppose_1", {-544, -274}},
        {kCorn, plain + "Corn_1", {-404, -274}},
        {kLemon, plain + "Lemon_1", {448, -276}},
    };
}

// Pairs each station with its entry in the set-up's lists. Both Lock and BindPictures read these
// pairs, so a wrong one misleads both. The beer machine and the bin are left out and so are not
// handed to Lock.
std::vector<Locking> Locks() {
    return {
        {.number = kMeat, .entry = BBQResources::kMeat, .padlocked = false},
        {.number = kMeatGrill, .entry = BBQResources::kMeatGrill, .padlocked = false},
        {.number = kCorn, .entry = BBQResources::kCorn, .padlocked = false},
        {.number = kChili, .entry = BBQResources::kChili},
        {.number = kSauce, .entry = BBQResources::kSauce},
        {.number = kShrimp, .entry = BBQResources::kShrimp},
        {.number = kShrimpGrill, .entry = BBQResources::kShrimpGrill},
        {.number = kCucumber, .entry = BBQResources::kCucumber},
        {.number = kLemon, .entry = BBQResources::kLemon},
        {.number = kSoupPot, .entry = BBQResources::kSoup, .announced = false},
        {.number = kSoupBowls, .entry = BBQResources::kSoupBowls, .announced = false},
        {.number = kCheese, .entry = BBQResources::kCheese, .announced = false},
    };
}

void BindPictures(BBQResources& setup, const KitchenBuilder& kitchen) {
    // Entries are written by index below, in no particular order, so both lists need their full
    // length first.
    setup.LstItemIcon.resize(BBQResources::kEntries);
    setup.LstUpgradeEffect.resize(BBQResources::kEntries);
    const auto bind = [&](int entry, int station) {
        setup.LstItemIcon[entry] = kitchen[station].picture;
        setup.LstUpgradeEffect[entry] = kitchen[station].upgradeEffect;
    };
    for (const Locking& each : Locks()) bind(each.entry, each.number);
    // The beer machine has pictures to upgrade but no lock, so the loop over Locks misses it.
    bind(BBQResources::kBeer, kBeerMachine);
}

ClockManage& MakeBeerMachine(KitchenBuilder& kitchen) {
    ClockManage& clock = kitchen.MakeMachine(kBeerMachine, ClockType::BBQBEER, {-52, 66});
    AddPouring(clock.object());
    // The cups have no row in Layout; they are a second button on the machine's own station.
    kitchen.AddSecondButton(kBeerCups, kBeerMachine);
    kitchen.AddCups(clock, kBeerMachine, {.size = {46, 56}, .places = {{-42, -22}, {0, -22}, {42, -22}}});
    return clock;
}

void MakeSoupPot(KitchenBuilder& kitchen) {
    ClockManage& clock = kitchen.MakeSoupPot(kSoupPot, ClockType::BBQSOUP, {44, 62});
    // The clock belongs to the pot but its cups stand on the tray, so Layout must hold both
    // stations.
    kitchen.AddCups(clock, kSoupBowls, {.size = {58, 52}, .places = {{-23, 12}, {23, 8}, {0, 22}}});
}

// A dish's path ends in one level for each ingredient that shows.
void RegisterDish(const std::string& path, int ingredientsLeft) {
    // Each call adds one level and passes the rest on, and only complete paths are registered.
    // With two ingredients a path P yields P_1_1 to P_3_3, nine templates; with three it yields
    // 27.
    if (ingredientsLeft > 0) {
        for (const char* level : {"_1", "_2", "_3"}) RegisterDish(path + level, ingredientsLeft - 1);
        return;
    }
    // The path is captured by value, since the template is built after this call's string may be
    // gone.
    engine::Resources::RegisterTemplate(path, [path](Object& dish) {
        dish.Add<DisableDish>().ObjDish = kit::Picture(dish, "bbq/bbqfood/plate").object();
        kit::Picture(dish, path);
    });
}

}  // namespace

void RegisterBbqDishes() {
    // Counts through the dish numbers, so a dish added after kShrimpFull gets no templates until
    // this bound is moved.
    for (int dish = BbqDish::kMeat; dish <= BbqDish::kShrimpFull; ++dish) {
        const bool hasOneSide =
            dish == BbqDish::kMeat || dish == BbqDish::kShrimpCucumber || dish == BbqDish::kShrimpLemon;
        RegisterDish(fmt::format("bbq/bbqfood/BBQMeat{}", dish), hasOneSide ? 2 : 3);
    }
}

void BuildBbqScene(Object& root) {
    KitchenBuilder kitchen(root, BbqKitchen());
    BBQResources& setup = root.AddChild("set-up").Add<BBQResources>();
    GameManage& level = root.AddChild("level").Add<GameManage>();
    level.bg = AddSeaside(kitchen.canvas(), "bbq", TimeOfDay::Evening);
    AddCounterTop(kitchen.canvas(), "bbq/counter");

    kitchen.AddCounter(kCounters[0], 0, {-4, -90}, {2, 24}, 0.85f);
    kitchen.AddCounter(kCounters[1], 1, {75, -90}, {2, 24}, 0.85f);
    // Pans, machines and locks refer to stations by number, so the stations have to be added
    // before any of them.
    kitchen.AddStations(Layout());
    setup.imgNofireMeat = kitchen.MakePan(kMeatGrill, ClockType::BBQMEAT);
    setup.imgNofireShirmp = kitchen.MakePan(kShrimpGrill, ClockType::BBQSHIRMP);
    setup._clockBeer = MakeBeerMachine(kitchen);
    MakeSoupPot(kitchen);
    kitchen.Lock(setup, Locks());
    BindPictures(setup, kitchen);

    kitchen.Finish(level, kBbqRestaurant);
    // Read after Finish, so that it holds whatever the builder has gathered by then.
    level.LstItemClick = kitchen.items;
}

}  // namespace dunelark
