/*
 * Describes the SteakHouse as tables of rules for its taps, pans, machines and dishes. Steak and
 * chicken each run from oven to plate, and there take three toppings in free order, so ToppingOf
 * generates their rows from bits instead of listing them. The ids it computes must agree with the
 * order of the SteakDish ids and with the looks in Dishes. SteakHouseKitchen puts the tables
 * together on its first call, and VisitBar records the lessons that end at the bar.
 */
#include "core/common.h"
#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/packaged_kitchen.h"
#include "tutorial/steps.h"

namespace dunelark {
namespace {

using namespace steak_station;
using Levels = ItemLevels;
using Tap = TypeMovePos;
using enum Verb;
using enum TypeFood;
namespace dish = SteakDish;
namespace step = steak_step;

// Each action names its zone by one of these, and each needs a row in the zone table of
// SteakHouseKitchen, which also has zones 7 and 8 that no action here uses.
constexpr int kSteakZone = 2, kMiddleZone = 4, kChickenZone = 5;

// Plain steak and plain chicken share id 0, which is also this kitchen's noDish. The id alone
// therefore can't tell a plain meat from the other one or from nothing: TypeFood has to be
// compared as well.
constexpr int kPlain = 0;
constexpr Held kPlainSteak{kPlain, BITTET}, kPlainChicken{kPlain, CHICKEN};
constexpr Held kDrink{dish::kDrink, SODA}, kSoup{dish::kSoup, SOUP};

// Without an item the name is used as it stands, as for "shkem"; with one, its level fills the
// "{}".
template <class... Level>
SpriteSource Picture(std::string name, const Level&... item) {
    return Packaged(SteakHouseSprite, std::move(name), item...);
}

// A meat takes its three toppings in any order. Its dishes are numbered by a bit for each, the marks' own order.
std::vector<Topping> ToppingOf(TypeFood meat, unsigned toppingMark) {
    // Three toppings that are each on or off give 2 x 2 x 2 mixes, with the plain meat as mix 0.
    constexpr unsigned kMixes = 8;
    const int first = meat == BITTET ? dish::kSteakAsparagus : dish::kChickenPotato;
    // Mixes 1 to 7 are consecutive ids from `first` on, so the SteakDish ids of one meat must stay
    // together and in bit order. Mix 0 is apart, because the plain id doesn't come just before
    // `first`.
    const auto dishOf = [first](unsigned mix) { return mix == 0 ? kPlain : first + int(mix) - 1; };
    std::vector<Topping> rows;
    for (unsigned mix = 0; mix < kMixes; ++mix) {
        // The division comes before the "or" and must turn the three marks into 1, 2 and 4. Corn
        // on a steak with asparagus is 1 | 2 = 3, which is first + 2, kSteakAsparagusCorn. Sauce
        // on that gives 3 | 4 = 7, first + 6, kSteakFull. Where the mix already has the topping,
        // the row names the same dish before and after.
        rows.push_back({meat, dishOf(mix), dishOf(mix | toppingMark / mark::kSecond), toppingMark});
    }
    return rows;
}

// Tells the meats apart by id, so the steak dishes must all be numbered up to kSteakFull and the
// chicken dishes above it. The id is captured by value, since the template is fetched after this
// call has returned.
DishLook Roast(int id, float scale, Vec2 at) {
    return {.item = {id, id <= dish::kSteakFull ? BITTET : CHICKEN},
            .object = [id] { return SteakHouseDishObject(id); },
            .left = {at, Vec2{scale}},
            .counter = {{0, -6}}};
}

// clang-format off

std::vector<StationAction> Actions() {
    // The steps chain by level. For steak, 111 goes from asparagus to serving, 113 adds corn, and
    // 117 adds corn and then sauce; for chicken, 112, 114 and 118 do the same with potato, lettuce
    // and chili. The lessons fix an order, although the topping rows accept any. Drinks can be
    // taken at the machine itself or from the cups, whose row names the machine in cooksAt. Soup
    // bowls don't restart their pot, which is started by its own SOUP row.
    std::vector<StationAction> actions{
        // Steak
        {.tap = Tap::POINT1, .zone = kSteakZone, .verb = PutOnPan, .station = kSteak, .cooksAt = kSteakOven,
         .steps = {{kAnyLevel, step::kSteakCooks}}},
        {.tap = Tap::PAN1, .zone = kSteakZone, .verb = TakeFromPan, .station = kSteakOven, .gives = kPlainSteak,
         .steps = {{kAnyLevel, step::kAsparagus}}},
        {.tap = Tap::POINT2, .zone = kSteakZone, .verb = AddTopping, .station = kAsparagus,
         .toppings = ToppingOf(BITTET, mark::kSecond), .steps = {{111, step::kServe}, {113, step::kCorn}, {117, step::kCorn}}},
        {.tap = Tap::POINT3, .zone = kSteakZone, .verb = AddTopping, .station = kCorn,
         .toppings = ToppingOf(BITTET, mark::kThird), .steps = {{113, step::kServe}, {117, step::kSauce}}},
        {.tap = Tap::POINT4, .zone = kSteakZone, .verb = AddTopping, .station = kSauce,
         .toppings = ToppingOf(BITTET, mark::kFourth), .steps = {{kAnyLevel, step::kServe}}},

        // Chicken
        {.tap = Tap::POINT5, .zone = kChickenZone, .verb = PutOnPan, .station = kChicken, .cooksAt = kChickenOven,
         .steps = {{kAnyLevel, step::kChickenCooks}}},
        {.tap = Tap::PAN3, .zone = kChickenZone, .verb = TakeFromPan, .station = kChickenOven, .gives = kPlainChicken,
         .steps = {{kAnyLevel, step::kPotato}}},
        {.tap = Tap::POINT6, .zone = kChickenZone, .verb = AddTopping, .station = kPotato,
         .toppings = ToppingOf(CHICKEN, mark::kSecond), .steps = {{112, step::kServe}, {114, step::kLettuce}, {118, step::kLettuce}}},
        {.tap = Tap::POINT7, .zone = kChickenZone, .verb = AddTopping, .station = kLettuce,
         .toppings = ToppingOf(CHICKEN, mark::kThird), .steps = {{114, step::kServe}, {118, step::kChili}}},
        {.tap = Tap::POINT8, .zone = kChickenZone, .verb = AddTopping, .station = kChili,
         .toppings = ToppingOf(CHICKEN, mark::kFourth), .steps = {{118, step::kServe}}},

        // Sides
        {.tap = Tap::COFFEE, .zone = kMiddleZone, .verb = TakeCup, .station = kDrinkMachine, .gives = kDrink},
        {.tap = Tap::TRAYCOFFEE, .zone = kMiddleZone, .verb = TakeCup, .station = kDrinkCups, .cooksAt = kDrinkMachine,
         .gives = kDrink},
        {.tap = Tap::SOUP, .zone = kChickenZone, .verb = StartMachine, .station = kSoupPot},
        {.tap = Tap::TRAYSOUP, .zone = kChickenZone, .verb = TakeCup, .station = kSoupBowls, .cooksAt = kSoupPot,
         .gives = kSoup, .restartsMachine = false},
        {.tap = Tap::BANHKEM1, .zone = kMiddleZone, .verb = TakeFromStand, .station = kCake, .gives = {dish::kCake}},

        // Putting things down
        {.tap = Tap::BARWAIT1, .zone = kMiddleZone, .verb = UseCounter, .station = kCounter},
        {.tap = Tap::RECYCLE, .zone = kMiddleZone, .verb = ThrowAway, .station = kBin},
        {.tap = Tap::BAR1, .zone = kSteakZone, .verb = Serve, .station = kBars[0]},
        {.tap = Tap::BAR2, .zone = kSteakZone, .verb = Serve, .station = kBars[1]},
    };
    // Applied to the finished table, so that no row has to repeat it.
    for (StationAction& action : actions) action.warnsWhenRefused = true;
    return actions;
}

// The roasts of each meat stand in bit order, as ToppingOf numbers them, so the third steak row is
// mix 3, asparagus and corn. Each has its own offset and scale for the left hand, but they share
// one place on the counter. Plain chicken has no `left` entry: its scale of 0.9 comes from a nudge
// that applies when it reaches the left hand from the other one.
std::vector<DishLook> Dishes() {
    return {
        {.item = kPlainSteak, .sprite = Picture("shbittet_food_{}", Levels::Bittet_Up), .left = {{0, 0}, Vec2{0.9f}},
         .counter = {{0, 5}}},
        Roast(dish::kSteakAsparagus,          1.2f, {0, 3}),
        Roast(dish::kSteakCorn,               1.2f, {0, 0}),
        Roast(dish::kSteakAsparagusCorn,      1.2f, {3.1f, 3.9f}),
        Roast(dish::kSteakSauce,              1.2f, {3.9f, 2.5f}),
        Roast(dish::kSteakAsparagusSauce,     1,    {1.1f, 2.5f}),
        Roast(dish::kSteakCornSauce,          1,    {3.6f, 3}),
        Roast(dish::kSteakFull,               1,    {3.6f, 2.4f}),

        {.item = kPlainChicken, .sprite = Picture("shduiga_food_{}", Levels::Duiga_Up),
         .nudges = {{Arrival::FromOtherHand, Hand::Left, {0, 0}, Vec2{0.9f}}}},
        Roast(dish::kChickenPotato,           1,    {0.3f, 0.3f}),
        Roast(dish::kChickenVegetables,       1,    {2.4f, 7.2f}),
        Roast(dish::kChickenPotatoVegetables, 1,    {4.4f, 7}),
        Roast(dish::kChickenChili,            1,    {3.4f, 1.7f}),
        Roast(dish::kChickenPotatoChili,      1,    {4, 6}),
        Roast(dish::kChickenVegetablesChili,  1,    {5, 9.3f}),
        Roast(dish::kChickenFull,             1,    {3.1f, 4.7f}),

        {.item = kDrink, .sprite = Picture("shcup_full_{}", Levels::Votka_Up), .left = {{0, 20}, Vec2{0.6f}},
         .counter = {{0, 25}, Vec2{0.6f}}, .plate = Plate::Hidden},
        {.item = kSoup, .sprite = Picture("shsoup"), .left = {{0, -6}, Vec2{0.7f}}, .counter = {{3.7f, 10}}},
        {.item = {dish::kCake}, .sprite = Picture("shkem"), .counter = {{0, 14}}},
    };
}

// clang-format on

std::vector<PanKind> Pans() {
    // The pictures on the pans have fixed names, so an upgrade of the meat doesn't change them; it
    // shows once the plain meat is taken off, through the levelled names in Dishes. The level
    // given here is that of the pan, not of the meat.
    return {
        {.type = ClockType::PANBITTET,
         .cookSeconds = &Common::TimeCookBittet,
         .burnSeconds = &Common::TimeBurntBittet,
         .level = LevelOf(Levels::Pan_Meat_Up),
         .raw = Picture("shbittet1"),
         .cooked = Picture("shbittet2"),
         .burnt = Picture("shbittet3"),
         .popsIn = false,
         .steps = {{kAnyLevel, step::kTakeSteak}}},
        {.type = ClockType::PANDUIGA,
         .cookSeconds = &Common::TimeCookDuiga,
         .burnSeconds = &Common::TimeBurntDuiga,
         .level = LevelOf(Levels::Pan_Chicken_Up),
         .raw = Picture("shduiga1"),
         .cooked = Picture("shduiga2"),
         .burnt = Picture("shduiga3"),
         .popsIn = false,
         .steps = {{kAnyLevel, step::kTakeChicken}}},
    };
}

std::vector<MachineKind> Machines() {
    // The drink machine shows the same glasses as its cups: empty while it works and full when it
    // is done. Both sources read Votka_Up, so cups and machine change together with an upgrade.
    // Soup has no faces, and its full cup is a different picture from the soup in the chef's hand.
    const SpriteSource emptyGlass = Picture("shcup_null_{}", Levels::Votka_Up);
    const SpriteSource fullGlass = Picture("shcup_full_{}", Levels::Votka_Up);
    return {
        {.type = ClockType::SHPANVOTKA,
         .cookSeconds = &Common::TimeCookVotka,
         .cups = LevelOf(Levels::Machine_Votka_Up),
         .emptyCup = emptyGlass,
         .fullCup = fullGlass,
         .workingFace = emptyGlass,
         .doneFace = fullGlass},
        {.type = ClockType::SHPANSOUP,
         .cookSeconds = &Common::TimeCookSoupSH,
         .cups = LevelOf(Levels::Pot_Soup_Up),
         .fullCup = Picture("shtosoup")},
    };
}

void VisitBar(CharacterObject& chef, Station& bar, int slot) {
    // The call serves on ordinary visits too; its result is true only when the visit ended a
    // lesson. Each lesson that ends at the bar is stored under its own level's key, with no list
    // of levels to keep up to date.
    if (ServeAtLockedBar(chef, bar, slot)) UserDataUtils::SetString(keys::Tutorial(GameTestSetting::Num_Levels), "Ok");
}

}  // namespace

const KitchenRules& SteakHouseKitchen() {
    // Built once and shared by reference, so callers can hold on to it. The pictures inside are
    // sources and not loaded sprites, which lets the table exist before the content package has
    // been loaded.
    static const KitchenRules rules{
        .noDish = kPlain,
        .startNode = 74,
        .bin = kBin,
        .actions = Actions(),
        .pans = Pans(),
        .machines = Machines(),
        .dishes = Dishes(),
        .price = Common::GetPriceSteakhouse,
        .visitBar = VisitBar,
        .bars = {std::begin(kBars), std::end(kBars)},
        .seats = {std::begin(kSeats), std::end(kSeats)},
        .zones = {{kSteakZone, 38, 1}, {kMiddleZone, 41, 3}, {kChickenZone, 46, 4}, {7, 131, 6}, {8, 125, 7}},
    };
    return rules;
}

}  // namespace dunelark
