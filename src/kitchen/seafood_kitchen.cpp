/*
 * Describes the Seafood restaurant as tables of rules: what a tap on each station does, how pans
 * and machines cook, and how dishes look. Food follows the action rows: it goes raw onto a pan,
 * comes off as a Held, changes its dish id with each topping, and ends at a counter, a bar or the
 * bin. Dish id and TypeFood together tie the tables to each other, so a new dish needs entries
 * that agree in Actions and Dishes. SeafoodKitchen puts the tables together on its first call.
 */
#include <algorithm>

#include "core/audio_manage.h"
#include "core/common.h"
#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "kitchen/control_pan.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/packaged_kitchen.h"
#include "tutorial/steps.h"

namespace dunelark {
namespace {

using namespace seafood_station;
using Levels = ItemLevels;
using Tap = TypeMovePos;
using enum Verb;
namespace dish = SeafoodDish;
namespace step = seafood_step;

// Each action names its zone by one of these, and each needs a row in the zone table of
// SeafoodKitchen. That table also has zones 2, 5 and 6, which no action here uses.
constexpr int kFishZone = 1, kCounterZone = 3, kLobsterZone = 4;

// What the chef holds after a take. Lobster goes under TypeFood::SHRIMP, here as well as in the
// lemon and salad rows and in Dishes; changing it in one place would break the match with the
// others.
constexpr Held kFriedFish{dish::kFish, TypeFood::FISH, mark::kMain};
constexpr Held kBoiledLobster{dish::kLobster, TypeFood::SHRIMP, mark::kMain};
constexpr Held kCola{dish::kCola, TypeFood::SODA};
constexpr Held kSoup{dish::kSoup, TypeFood::SOUP};

// The number of arguments picks the overload of Packaged: none gives a fixed name, such as
// "sfcheese", and one item fills the "{}" with its level.
template <class... Level>
SpriteSource Picture(std::string name, const Level&... item) {
    return Packaged(SeafoodSprite, std::move(name), item...);
}

// clang-format off

std::vector<StationAction> Actions() {
    // The order of rows matters. The second counter is the station of both BARWAIT2 and COFFEE2,
    // and acts as a counter because BARWAIT2 comes first. A topping row reads type, dish before,
    // dish after: sauce lists only fish that already has vegetables, so plain fish has no row
    // there. The steps chain by level: at 77 the lesson goes from the pan to vegetables, then
    // sauce, then serving, while at 71 it goes from the pan straight to serving. Soup bowls don't
    // restart their pot, which has a StartMachine row of its own.
    std::vector<StationAction> actions{
        // Fish takes vegetables, and then sauce.
        {.tap = Tap::POINT1, .zone = kFishZone, .verb = PutOnPan, .station = kFish, .cooksAt = kFishPan,
         .steps = {{kAnyLevel, step::kFishCooks}}},
        {.tap = Tap::POINT2, .zone = kFishZone, .verb = TakeFromPan, .station = kFishPan, .gives = kFriedFish,
         .steps = {{71, step::kServe}, {73, step::kVegetables}, {77, step::kVegetables}}},
        {.tap = Tap::POINT3, .zone = kFishZone, .verb = AddTopping, .station = kVegetables,
         .toppings = {{TypeFood::FISH, dish::kFish, dish::kFishVegetables}},
         .steps = {{73, step::kServe}, {77, step::kSauce}}},
        {.tap = Tap::POINT4, .zone = kFishZone, .verb = AddTopping, .station = kSauce,
         .toppings = {{TypeFood::FISH, dish::kFishVegetables, dish::kFishFull}}, .steps = {{77, step::kServe}}},

        // Lobster takes lemon, and then salad.
        {.tap = Tap::POINT5, .zone = kLobsterZone, .verb = PutOnPan, .station = kLobster, .cooksAt = kLobsterPan,
         .steps = {{kAnyLevel, step::kLobsterCooks}}},
        {.tap = Tap::POINT6, .zone = kLobsterZone, .verb = TakeFromPan, .station = kLobsterPan, .gives = kBoiledLobster,
         .steps = {{72, step::kServe}, {74, step::kLemon}, {78, step::kLemon}}},
        {.tap = Tap::POINT7, .zone = kLobsterZone, .verb = AddTopping, .station = kLemon,
         .toppings = {{TypeFood::SHRIMP, dish::kLobster, dish::kLobsterLemon}},
         .steps = {{74, step::kServe}, {78, step::kSalad}}},
        {.tap = Tap::POINT8, .zone = kLobsterZone, .verb = AddTopping, .station = kSalad,
         .toppings = {{TypeFood::SHRIMP, dish::kLobsterLemon, dish::kLobsterFull}}, .steps = {{78, step::kServe}}},

        // Putting things down
        {.tap = Tap::BARWAIT1, .zone = kCounterZone, .verb = UseCounter, .station = kCounters[0]},
        {.tap = Tap::BARWAIT2, .zone = kCounterZone, .verb = UseCounter, .station = kCounters[1]},
        {.tap = Tap::RECYCLE, .zone = kFishZone, .verb = ThrowAway, .station = kBin},
        {.tap = Tap::BAR1, .zone = kFishZone, .verb = Serve, .station = kBars[0]},
        {.tap = Tap::BAR2, .zone = kFishZone, .verb = Serve, .station = kBars[1]},

        // Sides. A button takes the first row with its number, so no button sends COFFEE2.
        {.tap = Tap::COFFEE1, .zone = kLobsterZone, .verb = TakeCup, .station = kColaTray, .cooksAt = kColaMachine, .gives = kCola},
        {.tap = Tap::COFFEE2, .zone = kLobsterZone, .verb = TakeCup, .station = kCounters[1], .cooksAt = kColaMachine, .gives = kCola},
        {.tap = Tap::COFFEE3, .zone = kLobsterZone, .verb = TakeCup, .station = kColaSpout, .cooksAt = kColaMachine, .gives = kCola},
        {.tap = Tap::COFFEE, .zone = kLobsterZone, .verb = TakeCup, .station = kColaMachine, .secondButton = kColaTray, .gives = kCola},
        {.tap = Tap::SOUP, .zone = kFishZone, .verb = StartMachine, .station = kSoupPot},
        {.tap = Tap::TRAYSOUP, .zone = kFishZone, .verb = TakeCup, .station = kSoupBowls, .cooksAt = kSoupPot,
         .gives = kSoup, .restartsMachine = false},
        {.tap = Tap::BANHKEM1, .zone = kLobsterZone, .verb = TakeFromStand, .station = kCheese, .gives = {dish::kCheese}},
        {.tap = Tap::SNACK, .zone = kLobsterZone, .verb = TakeFromStand, .station = kSnacks, .gives = {dish::kSnack}},
    };
    // Set in one place for the whole table, so a row added above gets it too.
    for (StationAction& action : actions) action.warnsWhenRefused = true;
    return actions;
}

// Sides are drawn from a single picture, while fish and lobster dishes are built from an object
// template that shows their toppings.
std::vector<DishLook> Dishes() {
    constexpr Vec2 kSmall{0.7f};
    std::vector<DishLook> dishes{
        {.item = kCola, .sprite = Picture("sfcup_full_{}", Levels::Coca_Up), .left = {{0, 17}}, .counter = {{0, 26}}},
        {.item = kSoup, .sprite = Picture("sfsoup_{}", Levels::Soup_Up), .left = {{4.9f, -4.9f}, Vec2{0.8f}},
         .counter = {{0, 3}, kSmall}},
        {.item = {dish::kCheese}, .sprite = Picture("sfcheese"), .left = {{0, -1}, kSmall}, .counter = {{0, 8}, kSmall}},
        {.item = {dish::kSnack}, .sprite = Picture("sfsnack"), .left = {{0, -1}, kSmall}, .counter = {{0, 8}, kSmall}},
    };
    // Relies on the dish ids running without a gap from kFish to kLobsterFull, with the fish
    // dishes below kLobster. The id is captured by value because the source is called long after
    // the loop variable is gone.
    for (int id = dish::kFish; id <= dish::kLobsterFull; ++id) {
        dishes.push_back({.item = {id, id < dish::kLobster ? TypeFood::FISH : TypeFood::SHRIMP},
                          .object = [id] { return SeafoodDishObject(id); }, .counter = {{0, -6}, kSmall}});
    }
    return dishes;
}

// clang-format on

std::vector<PanKind> Pans() {
    // The last digit in a picture's name is the state of the food and the "{}" its upgrade level:
    // fish of level 2 goes from "sffish_2_1" when raw to "sffish_2_2" when cooked and "sffish_2_3"
    // when burnt.
    return {
        {.type = ClockType::PAN_FISH,
         .cookSeconds = &Common::TimeCookFish,
         .burnSeconds = &Common::TimeBurntFish,
         .level = LevelOf(Levels::Pan_Fish_Up),
         .raw = Picture("sffish_{}_1", Levels::Fish_Up),
         .cooked = Picture("sffish_{}_2", Levels::Fish_Up),
         .burnt = Picture("sffish_{}_3", Levels::Fish_Up),
         .popsIn = false,
         .rings = false,
         .placeFirstSlot = &ControlPan::SetPosProductFish,
         .steps = {{kAnyLevel, step::kTakeFish}}},
        {.type = ClockType::PAN_LOBSTER,
         .cookSeconds = &Common::TimeCookLobster,
         .burnSeconds = &Common::TimeBurntLobster,
         .level = LevelOf(Levels::Pan_Lobster_Up),
         .raw = Picture("sflobster_{}_1", Levels::Lobster_Up),
         .cooked = Picture("sflobster_{}_2", Levels::Lobster_Up),
         .burnt = Picture("sflobster_{}_3", Levels::Lobster_Up),
         .popsIn = false,
         .rings = false,
         .placeFirstSlot = &ControlPan::SetPosProductLobster,
         .steps = {{kAnyLevel, step::kTakeLobster}}},
    };
}

std::vector<MachineKind> Machines() {
    // One source serves both as the filled cup and as the machine's face when it is done, so the
    // two always show the same glass.
    const SpriteSource fullGlass = Picture("sfcup_full_{}", Levels::Coca_Up);
    return {
        {.type = ClockType::SODA,
         .cookSeconds = &Common::TimeCookCoca,
         .cups = LevelOf(Levels::Machine_Soda_Up),
         .fullCup = fullGlass,
         .workingFace = Picture("sfcup_null_{}", Levels::Coca_Up),
         .doneFace = fullGlass,
         .doneSound = AudioManage::PlayDrinkFinish},
        {.type = ClockType::PANSOUP,
         .cookSeconds = &Common::TimeCookSoup,
         .cups = LevelOf(Levels::Pan_Soup_Up),
         .fullCup = Picture("sfsoup_{}", Levels::Soup_Up)},
    };
}

// The lessons on cheese and soup are learnt by their own tap, not at the bar.
void VisitBar(CharacterObject& chef, Station& bar, int slot) {
    // Levels 75 and 76 are left out: a visit to the first slot there still closes the lesson, but
    // doesn't store its key.
    constexpr int kServingLessons[] = {71, 72, 73, 74, 77, 78};
    const int level = GameTestSetting::Num_Levels;
    // ServeAtLockedBar has to stay first in the condition, because it does the serving; behind the
    // level test it would be skipped on ordinary levels.
    if (ServeAtLockedBar(chef, bar, slot) && std::ranges::count(kServingLessons, level) > 0) {
        UserDataUtils::SetString(keys::Tutorial(level), "Ok");
    }
}

}  // namespace

const KitchenRules& SeafoodKitchen() {
    // Built on the first call and shared by reference from then on. Upgrades bought later still
    // show, because the picture sources read the item levels when they are called and not when the
    // tables are built.
    static const KitchenRules rules{
        .noDish = 0,
        .startNode = 66,
        .bin = kBin,
        .actions = Actions(),
        .pans = Pans(),
        .machines = Machines(),
        .dishes = Dishes(),
        .price = Common::GetPriceSeafood,
        .visitBar = VisitBar,
        .bars = {std::begin(kBars), std::end(kBars)},
        .seats = {std::begin(kSeats), std::end(kSeats)},
        .zones =
            {{kFishZone, 38, 1}, {2, 41, 0}, {kCounterZone, 13, 2}, {kLobsterZone, 45, 3}, {5, 125, 4}, {6, 131, 5}},
    };
    return rules;
}

}  // namespace dunelark
