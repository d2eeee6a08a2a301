/*
 * Describes the BBQ kitchen as tables: what a tap on a station does, how pans and machines cook,
 * and how a held dish is drawn. BbqKitchen() gathers the tables into one KitchenRules, built once
 * and then shared. CharacterObject looks up the action row for the tap at the head of its queue
 * and performs it. A dish is followed by its id, food type and marks, so what Actions() produces
 * has to agree with the items in Dishes().
 */
#include <algorithm>

#include "core/audio_manage.h"
#include "core/common.h"
#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "engine/prefs/prefs.h"
#include "kitchen/character_object.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/station.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using namespace bbq_station;
using Sprites = ManageSprite;
using Tap = TypeMovePos;
using enum Side;
using enum Verb;
namespace dish = BbqDish;
namespace step = bbq_step;

// Stands for food that is not yet a dish, and is also the noDish value in the rules. Loose meat
// and loose shrimp share it, so only the food type tells them apart. The burger kitchen uses -1
// instead, so shared code has to ask the rules for the value.
constexpr int kLoose = 0;
constexpr int kMostSoupBowls = 2;
// The marks of food that has its first side: kMain comes with the piece from the grill, kSecond
// with corn or cucumber.
constexpr unsigned kWithSide = mark::kMain | mark::kSecond;
constexpr Held kLooseMeat{kLoose, TypeFood::BBQMEAT, mark::kMain};
constexpr Held kLooseShrimp{kLoose, TypeFood::BBQSHIRMP, mark::kMain};
constexpr Held kBeer{dish::kBeer, TypeFood::BBQBEER};
constexpr Held kSoup{dish::kSoup, TypeFood::SOUP};
constexpr Held kCheeseWedge{dish::kCheese, TypeFood::CUPCAKE};

// A meat or shrimp dish is an object that lies on its own paper.
DishLook Grilled(Held item, Placement left, Placement right, Vec2 onCounter) {
    // The lambda keeps its own copy of item, because the parameter is gone once this returns. The
    // path is worked out and the template loaded only when the lambda is called, so building the
    // table loads none of these objects.
    return {.item = item,
            .object = [item] { return engine::Resources::LoadTemplate(BbqDishPath(item.dish)); },
            .left = left,
            .right = right,
            .counter = {onCounter, Vec2{0.8f}},
            .plate = Plate::SwitchedOff};
}

// clang-format off

std::vector<StationAction> Actions() {
    // A topping reads as food type, dish before, dish after, mark added. Corn takes loose meat
    // from kLoose to kMeat and adds kSecond; chili then turns kMeat into kMeatChili and adds no
    // mark. Sauce also starts from kMeat, so a dish with chili has no row there. The side decides
    // the walking in a kitchen without routes: POINT1 and then POINT2 are both Left and are done
    // on the spot, while POINT6 after them means crossing over.
    return {
        // Meat takes corn, and then either chili or sauce.
        {.tap = Tap::POINT1, .side = Left, .verb = PutOnPan, .station = kMeat, .cooksAt = kMeatGrill,
         .sound = AudioManage::PlayAddMeat, .steps = {{kAnyLevel, step::kMeatCooks}}},
        {.tap = Tap::POINT2, .side = Left, .verb = TakeFromPan, .station = kMeatGrill, .gives = kLooseMeat,
         .toppings = {{TypeFood::BBQMEAT, kLoose, dish::kMeat, mark::kMain}},
         .sound = AudioManage::PlayAddMeat, .warnsWhenRefused = true, .steps = {{kAnyLevel, step::kCorn}}},
        {.tap = Tap::POINT3, .side = Left, .verb = AddTopping, .station = kCorn,
         .toppings = {{TypeFood::BBQMEAT, kLoose, dish::kMeat, mark::kSecond}}, .sound = AudioManage::PlayAddTomato,
         .steps = {{31, step::kServe}, {35, step::kChili}, {41, step::kSauce}}},
        {.tap = Tap::POINT4, .side = Left, .verb = AddTopping, .station = kChili,
         .toppings = {{TypeFood::BBQMEAT, dish::kMeat, dish::kMeatChili}},
         .sound = AudioManage::PlayAddTomato, .steps = {{35, step::kServe}}},
        {.tap = Tap::POINT5, .side = Left, .verb = AddTopping, .station = kSauce,
         .toppings = {{TypeFood::BBQMEAT, dish::kMeat, dish::kMeatSauce}},
         .sound = AudioManage::PlayAddSauce, .steps = {{kAnyLevel, step::kServe}}},

        // Shrimp takes either cucumber or lemon.
        {.tap = Tap::POINT6, .side = Right, .verb = PutOnPan, .station = kShrimp, .cooksAt = kShrimpGrill,
         .sound = AudioManage::PlayAddMeat, .steps = {{kAnyLevel, step::kShrimpCooks}}},
        {.tap = Tap::POINT7, .side = Right, .verb = TakeFromPan, .station = kShrimpGrill, .gives = kLooseShrimp,
         .toppings = {{TypeFood::BBQSHIRMP, kLoose, dish::kShrimpCucumber, mark::kMain}},
         .sound = AudioManage::PlayAddMeat, .warnsWhenRefused = true, .steps = {{33, step::kCucumber}, {kAnyLevel, step::kLemon}}},
        {.tap = Tap::POINT8, .side = Right, .verb = AddTopping, .station = kCucumber,
         .toppings = {{TypeFood::BBQSHIRMP, kLoose, dish::kShrimpCucumber, mark::kSecond}},
         .sound = AudioManage::PlayAddTomato, .steps = {{33, step::kServe}}},
        {.tap = Tap::POINT9, .side = Right, .verb = AddTopping, .station = kLemon,
         .toppings = {{TypeFood::BBQSHIRMP, kLoose, dish::kShrimpLemon}},
         .sound = AudioManage::PlayAddSauce, .steps = {{kAnyLevel, step::kServe}}},

        // Sides
        {.tap = Tap::COFFEE, .side = Right, .verb = TakeCup, .station = kBeerMachine, .secondButton = kBeerCups,
         .gives = kBeer, .sound = AudioManage::PlayClickDrink, .warnsWhenRefused = true, .wakesMachine = true},
        {.tap = Tap::SOUP, .side = Left, .verb = StartMachine, .station = kSoupPot},
        {.tap = Tap::TRAYSOUP, .side = Left, .verb = TakeCup, .station = kSoupBowls, .cooksAt = kSoupPot,
         .gives = kSoup, .sound = AudioManage::PlayClickDrink, .warnsWhenRefused = true},
        {.tap = Tap::BANHKEM1, .side = Left, .verb = TakeFromStand, .station = kCheese, .gives = kCheeseWedge,
         .warnsWhenRefused = true},

        // Putting things down
        {.tap = Tap::BARWAIT1, .side = Left, .verb = UseCounter, .station = kCounters[0], .warnsWhenRefused = true},
        {.tap = Tap::BARWAIT2, .side = Left, .verb = UseCounter, .station = kCounters[1], .warnsWhenRefused = true},
        {.tap = Tap::RECYCLE, .side = Left, .verb = ThrowAway, .station = kBin},
        {.tap = Tap::BAR1, .side = Left, .verb = Serve, .station = kBars[0]},
        {.tap = Tap::BAR2, .side = Left, .verb = Serve, .station = kBars[1]},
        {.tap = Tap::BAR3, .side = Left, .verb = Serve, .station = kBars[2]},
        {.tap = Tap::BAR4, .side = Right, .verb = Serve, .station = kBars[3]},
    };
}

std::vector<DishLook> Dishes() {
    constexpr Vec2 kSmall{0.7f}, kLarge{0.8f};
    const auto meat = [](int id) { return Held{id, TypeFood::BBQMEAT, kWithSide}; };
    // Shrimp needs its marks passed in, because the lemon row in Actions() adds none: with
    // cucumber the shrimp has kMain and kSecond, with lemon it has kMain alone.
    const auto shrimp = [](int id, unsigned marks) { return Held{id, TypeFood::BBQSHIRMP, marks}; };
    // Sprites::kLoose picks a picture from the sprite list and is unrelated to the dish id kLoose.
    // The loose pieces are drawn from sprites, while the dishes made by Grilled() are loaded as
    // objects.
    return {
        {.item = kLooseMeat, .sprite = From(Sprites::LstSprBBQMeat[Sprites::kLoose]), .left = {{6, 0}, Vec2{0.6f}}},
        Grilled(meat(dish::kMeat),      {{1.5f, 7}, kSmall}, {{1.5f, 0}, kSmall}, {-1, -22}),
        Grilled(meat(dish::kMeatChili), {{0, 4}, kSmall},    {{0, 4}, kSmall},    {-3.5f, -23}),
        Grilled(meat(dish::kMeatSauce), {{7, 10}, kSmall},   {{7, 10}, kSmall},   {-3.5f, -20.5f}),
        Grilled(meat(dish::kMeatFull),  {{0, -5}, kSmall},   {{0, -5}, kLarge},   {0.5f, -20.5f}),

        {.item = kLooseShrimp, .sprite = From(Sprites::LstSprBBQShirmp[Sprites::kGrilledShrimp]), .left = {{7, 0}, kSmall}},
        Grilled(shrimp(dish::kShrimpCucumber, kWithSide), {{0, 4}, kLarge}, {{8, 0}, kLarge},  {0, -20}),
        Grilled(shrimp(dish::kShrimpLemon, mark::kMain),  {{0, 8}, kLarge}, {{12, 0}, kLarge}, {-2, -20}),
        Grilled(shrimp(dish::kShrimpFull, kWithSide),     {{0, 0}, kLarge}, {{0, 0}, kLarge},  {-3, -22}),

        {.item = kBeer, .sprite = From(Sprites::LstSprBBQBeer[Sprites::kFullCup]),
         .left = {{12.3f, 2.3f}, Vec2{0.6f}}, .counter = {{-4, -7}, kLarge}, .plate = Plate::Hidden},
        {.item = kSoup, .sprite = From(Sprites::BBQSprSoup),
         .left = {{2, 3}, Vec2{0.5f}}, .counter = {{-2.5f, -5}, kLarge}, .plate = Plate::Hidden},
        {.item = kCheeseWedge, .sprite = From(Sprites::BBQSprCheese), .left = {{0, -6}, Vec2{0.55f}},
         .right = {{12, -5}, Vec2{0.55f}}, .counter = {{-3, -12}}, .plate = Plate::WhenHandedOver},
    };
}

// clang-format on

std::vector<PanKind> Pans() {
    // The times are given as addresses, so a reader of the row gets the value of that moment and
    // not the one from when the table was built.
    return {
        {.type = ClockType::BBQMEAT,
         .cookSeconds = &Common::BBQTimeCookMeat,
         .burnSeconds = &Common::BBQTimeBurntMeat,
         .level = LevelOf(GameTestSetting::BBQPanMeat_up),
         .raw = From(Sprites::LstSprBBQMeat[Sprites::kRaw]),
         .cooked = From(Sprites::LstSprBBQMeat[Sprites::kCooked]),
         .burnt = From(Sprites::LstSprBBQMeat[Sprites::kBurnt]),
         .steps = {{kAnyLevel, step::kTakeMeat}}},
        {.type = ClockType::BBQSHIRMP,
         .cookSeconds = &Common::BBQTimeCookShirmp,
         .burnSeconds = &Common::BBQTimeBurntShirmp,
         .level = LevelOf(GameTestSetting::BBQPanShirmp_Up),
         .raw = From(Sprites::LstSprBBQShirmp[Sprites::kRawShrimp]),
         .cooked = From(Sprites::LstSprBBQShirmp[Sprites::kGrilledShrimp]),
         .burnt = From(Sprites::LstSprBBQShirmp[Sprites::kBurntShrimp]),
         .steps = {{kAnyLevel, step::kTakeShrimp}}},
    };
}

std::vector<MachineKind> Machines() {
    const SpriteSource emptyMug = From(Sprites::LstSprBBQBeer[Sprites::kEmptyCup]);
    const SpriteSource fullMug = From(Sprites::LstSprBBQBeer[Sprites::kFullCup]);
    // cups is a function, so the upgrade level is read at each call although the table is built
    // once. A soup pot at level 1 gives 1 bowl, and one at level 3 gives min(3, 2) = 2. The soup
    // row names no faces, empty cup or finishing sound, so those keep their defaults.
    return {
        {.type = ClockType::BBQBEER,
         .cookSeconds = &Common::BBQTimeCookBeer,
         .cups = LevelOf(GameTestSetting::BBQMachineBeer_Up),
         .emptyCup = emptyMug,
         .fullCup = fullMug,
         .workingFace = emptyMug,
         .doneFace = fullMug,
         .doneSound = AudioManage::PlayDrinkFinish},
        {.type = ClockType::BBQSOUP,
         .cookSeconds = &Common::BBQTimeCookSoup,
         .cups = [] { return std::min(GameTestSetting::BBQPotSoup_Up.Get(), kMostSoupBowls); },
         .fullCup = From(Sprites::BBQSprSoup)},
    };
}

// Any visit to the first bar slot ends a lesson. Its key is not tracked for sync.
void VisitBar(CharacterObject& chef, Station& bar, int slot) {
    // Serving depends on a waiting customer, but the lesson below does not: an early tap on slot 0
    // serves nobody and still ends it.
    if (bar.HasWaitingCustomer()) chef.ServeCusSeafood(false, bar);
    if (slot != 0 || !TutorialHC::InLesson()) return;
    // The key is built from the level being played, so level 35 marks only its own lesson.
    // BBQResources::SetTutorial() makes its lesson keys with the same function.
    engine::Prefs::SetString(keys::Tutorial(GameTestSetting::Num_Levels), "OK");
    TutorialHC::Instance->SetActive(false);
}

}  // namespace

const KitchenRules& BbqKitchen() {
    // A static local is built on the first call and kept. Designated initialisers have to follow
    // the order in which KitchenRules declares its members, so a new entry goes at its declared
    // place; members left out take their defaults.
    static const KitchenRules rules{
        .noDish = kLoose,
        .bin = kBin,
        .leftHandRunningLeft = {33, 255},
        .actions = Actions(),
        .pans = Pans(),
        .machines = Machines(),
        .dishes = Dishes(),
        .price = Common::GetPriceBBQ,
        .visitBar = VisitBar,
        .bars = {std::begin(kBars), std::end(kBars)},
        .locksBarsWhenClosed = false,
        .drawnDishes = {{dish::kShrimpFull, dish::kShrimpCucumber, dish::kShrimpLemon}},
    };
    // CharacterObject holds pointers to action rows while it acts on them, so the rules must stay
    // in place; being static, they last until the program ends.
    return rules;
}

}  // namespace dunelark
