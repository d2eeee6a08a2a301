/*
 * Describes the burger kitchen as tables of actions, pans, machines and dish looks, and moves its
 * lessons along when a customer is served. BurgerKitchen() joins the tables into one set of rules,
 * built on the first call. Actions() links the tables: its rows name the stations where food
 * cooks, and the dish ids they lead to are those that Dishes() draws. At a bar, VisitBar() serves
 * first; then AfterServingPupil() either sets the next lesson step or closes the lesson through
 * EndLesson().
 */
#include "core/audio_manage.h"
#include "core/common.h"
#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "core/lessons.h"
#include "core/user_data_utils.h"
#include "effects/scale_chain.h"
#include "kitchen/character_object.h"
#include "kitchen/control_pan.h"
#include "kitchen/manage_sprite.h"
#include "kitchen/station.h"
#include "level/level_controller.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using namespace burger_station;
using Sprites = ManageSprite;
using Tap = TypePosChar;
using enum Side;
using enum Verb;
namespace dish = BurgerDish;
namespace step = burger_step;

// The dish id of a patty or sausage without its bun, and also the noDish value in the rules. The
// two loose pieces differ only in food type.
constexpr int kLoose = -1;
// The marks of a piece in its bun: the pan adds kMain and the bun adds kSecond.
constexpr unsigned kInBun = mark::kMain | mark::kSecond;
constexpr Held kLoosePatty{kLoose, TypeFood::BURGER, mark::kMain};
constexpr Held kLooseSausage{kLoose, TypeFood::HOTDOG, mark::kMain};

// clang-format off

std::vector<StationAction> Actions() {
    // Lettuce and tomato go on in either order: kBurger becomes kBurgerLettuce and then
    // kBurgerFull, or passes through kBurgerTomato instead. Each therefore has two topping rows;
    // without the second, one order would stop halfway. The pan row leads from kBurger to kBurger,
    // so only the mark kMain changes, and the id alone does not tell whether the patty is in. In
    // the topping rows warnsFirst repeats the mark that the topping adds, so the two change
    // together. The coffee goes by the name SODA as tap, food and clock type.
    return {
        // Burgers
        {.tap = Tap::DISKMEAT, .side = Right, .verb = PutOnPan, .station = kPatties, .cooksAt = kBurgerPan,
         .sound = AudioManage::PlayAddMeat,
         .steps = {{1, step::kFirstPattyCooks, step::kPattyCooks}, {18, step::kPattyCooks}, {25, step::kPattyCooks}}},
        {.tap = Tap::PANBURGER, .side = Right, .verb = TakeFromPan, .station = kBurgerPan, .gives = kLoosePatty,
         .toppings = {{TypeFood::BURGER, dish::kBurger, dish::kBurger, mark::kMain}},
         .sound = AudioManage::PlayAddMeat, .warnsFirst = mark::kMain,
         .steps = {{1, step::kFirstBun, step::kBun}, {18, step::kBun}, {25, step::kBun}}},
        {.tap = Tap::BUNBURGER, .side = Right, .verb = AddTopping, .station = kBurgerBuns,
         .toppings = {{TypeFood::BURGER, kLoose, dish::kBurger, mark::kSecond}},
         .sound = AudioManage::PlayAddMeat, .warnsFirst = mark::kSecond,
         .steps = {{1, step::kCoffee}, {18, step::kLettuce}, {25, step::kLettuce}}},
        {.tap = Tap::LECTUCE, .side = Right, .verb = AddTopping, .station = kLettuce,
         .toppings = {{TypeFood::BURGER, dish::kBurger, dish::kBurgerLettuce, mark::kThird},
                      {TypeFood::BURGER, dish::kBurgerTomato, dish::kBurgerFull, mark::kThird}},
         .sound = AudioManage::PlayAddTomato, .warnsFirst = mark::kThird,
         .steps = {{18, step::kServe}, {25, step::kTomato}}},
        {.tap = Tap::TOMATO, .side = Right, .verb = AddTopping, .station = kTomato,
         .toppings = {{TypeFood::BURGER, dish::kBurger, dish::kBurgerTomato, mark::kFourth},
                      {TypeFood::BURGER, dish::kBurgerLettuce, dish::kBurgerFull, mark::kFourth}},
         .sound = AudioManage::PlayAddTomato, .warnsFirst = mark::kFourth, .steps = {{25, step::kServe}}},

        // Hot dogs
        {.tap = Tap::DISKHOTDOG, .side = Left, .verb = PutOnPan, .station = kSausages, .cooksAt = kHotdogPan,
         .sound = AudioManage::PlayAddMeat, .steps = {{3, step::kSausageCooks}, {12, step::kSausageCooks}}},
        {.tap = Tap::PANHOTDOG, .side = Left, .verb = TakeFromPan, .station = kHotdogPan, .gives = kLooseSausage,
         .toppings = {{TypeFood::HOTDOG, dish::kHotdog, dish::kHotdog, mark::kMain}},
         .sound = AudioManage::PlayAddMeat, .warnsFirst = mark::kMain,
         .steps = {{3, step::kHotdogBun}, {12, step::kHotdogBun}}},
        {.tap = Tap::BUNHOTDOG, .side = Left, .verb = AddTopping, .station = kHotdogBuns,
         .toppings = {{TypeFood::HOTDOG, kLoose, dish::kHotdog, mark::kSecond}},
         .sound = AudioManage::PlayAddMeat, .warnsFirst = mark::kSecond,
         .steps = {{3, step::kServe}, {12, step::kKetchup}}},
        {.tap = Tap::TUONG, .side = Left, .verb = AddTopping, .station = kKetchup,
         .toppings = {{TypeFood::HOTDOG, dish::kHotdog, dish::kHotdogKetchup, mark::kThird}},
         .sound = AudioManage::PlayAddSauce, .warnsFirst = mark::kThird, .steps = {{12, step::kServe}}},

        // Sides
        {.tap = Tap::SODA, .side = Left, .verb = TakeCup, .station = kCoffeeMachine, .secondButton = kCoffeeCups,
         .gives = {dish::kCoffee, TypeFood::SODA}, .sound = AudioManage::PlayClickDrink, .warnsFirst = mark::kNone,
         .steps = {{1, step::kServeFirst, step::kServeSecond}, {2, step::kTookCoffee}}},
        {.tap = Tap::FRIESMACHINE, .side = Right, .verb = StartMachine, .station = kFryer},
        {.tap = Tap::FRIES, .side = Right, .verb = TakeFries, .station = kFries, .cooksAt = kFryer,
         .gives = {dish::kFries, TypeFood::POTATO}},
        {.tap = Tap::CUPCAKE, .side = Left, .verb = TakeFromStand, .station = kCupcakes,
         .gives = {dish::kCupcake, TypeFood::CUPCAKE}, .warnsWhenRefused = true},
        {.tap = Tap::SNACK, .side = Right, .verb = TakeFromStand, .station = kSnacks,
         .gives = {dish::kSnack, TypeFood::SNACK}, .warnsWhenRefused = true},

        // Putting things down
        {.tap = Tap::BARWAIT1, .side = Left, .verb = UseCounter, .station = 0, .warnsWhenRefused = true,
         .steps = {{2, step::kTookFromFirstCounter}, {3, step::kServe}}, .stepsOnParking = {{3, step::kFirstSausage}}},
        {.tap = Tap::BARWAIT2, .side = Left, .verb = UseCounter, .station = 1, .warnsWhenRefused = true,
         .steps = {{2, step::kTookFromSecondCounter}}},
        {.tap = Tap::RECYCLEBIN, .side = Left, .verb = ThrowAway, .station = kBin},
        {.tap = Tap::BAR1, .side = Left, .verb = Serve, .station = kBars[0]},
        {.tap = Tap::BAR2, .side = Left, .verb = Serve, .station = kBars[1]},
        {.tap = Tap::BAR3, .side = Left, .verb = Serve, .station = kBars[2]},
        {.tap = Tap::BAR4, .side = Right, .verb = Serve, .station = kBars[3]},
    };
}

std::vector<PanKind> Pans() {
    // A step entry begins with its level and may name two steps, as level 1 does for taking a
    // patty. placeFirstSlot is a pointer to a ControlPan method, so it can only be called on a
    // ControlPan object, and each pan names the method for its own food.
    return {
        {.type = ClockType::BURGER, .cookSeconds = &Common::TimeCookBurger, .burnSeconds = &Common::TimeBurntBurger,
         .level = LevelOf(GameTestSetting::Pan_Burger_Up),
         .raw = From(Sprites::LstSprBurger[Sprites::kRaw]),
         .cooked = From(Sprites::LstSprBurger[Sprites::kCooked]),
         .burnt = From(Sprites::LstSprBurger[Sprites::kBurnt]),
         .smokesWhenBurnt = true, .firstBurnHint = step::kBurntPatty, .placeFirstSlot = &ControlPan::SetPosProductBurger,
         .steps = {{1, step::kTakeFirstPatty, step::kTakePatty}, {2, step::kTakePatty}, {18, step::kTakePatty},
                   {25, step::kTakePatty}}},
        {.type = ClockType::HOTDOG, .cookSeconds = &Common::TimeCookHotdog, .burnSeconds = &Common::TimeBurntHotdog,
         .level = LevelOf(GameTestSetting::Pan_Hotdog_Up),
         .raw = From(Sprites::LstSprHotdog[Sprites::kRaw]),
         .cooked = From(Sprites::LstSprHotdog[Sprites::kCooked]),
         .burnt = From(Sprites::LstSprHotdog[Sprites::kBurnt]),
         .smokesWhenBurnt = true, .firstBurnHint = step::kBurntSausage, .placeFirstSlot = &ControlPan::SetPosProductHotdog,
         .steps = {{3, step::kTakeSausage}, {12, step::kTakeSausage}}},
    };
}

std::vector<DishLook> Dishes() {
    using enum Arrival;
    // kRight is shared by the finished burgers and hot dogs, six rows in all, so changing it moves
    // all of them in the right hand. The loose sausage has its own placement and stays as it is.
    constexpr Placement kBurgerLeft{{0, 0}, Vec2{0.7f}}, kHotdogLeft{{2, 0}, Vec2{0.7f}}, kRight{{10, 0}, Vec2{0.7f}};
    // A nudge names a way of arriving, a hand and an offset, so it concerns one hand only;
    // kBurgerFull lists FromCounter twice to cover both. Marks tell the half-finished burgers
    // apart: with lettuce alone it is kInBun and kThird, with tomato alone kInBun and kFourth.
    // Items given as a bare id, such as kBurgerFull, leave type and marks at their defaults.
    return {
        {.item = kLoosePatty, .sprite = From(Sprites::LstSprBurger[Sprites::kCooked]), .left = {{13.4f, -4}, {0.5f, 0.6f}}},
        {.item = {dish::kBurger, TypeFood::BURGER, kInBun}, .sprite = From(Sprites::LstSprBurger[Sprites::kBurger]),
         .left = kBurgerLeft, .right = kRight, .counter = {{3.5f, 15}},
         .nudges = {{FromFirstSlotAlone, Hand::Left, {10, 0}}}},
        {.item = {dish::kBurgerLettuce, TypeFood::BURGER, kInBun | mark::kThird},
         .sprite = From(Sprites::LstSprBurger[Sprites::kBurgerLettuce]),
         .left = kBurgerLeft, .right = kRight, .counter = {{3.5f, 19}}},
        {.item = {dish::kBurgerTomato, TypeFood::BURGER, kInBun | mark::kFourth},
         .sprite = From(Sprites::LstSprBurger[Sprites::kBurgerTomato]),
         .left = kBurgerLeft, .right = kRight, .counter = {{3.5f, 16}}},
        {.item = {dish::kBurgerFull}, .sprite = From(Sprites::LstSprBurger[Sprites::kBurgerBoth]),
         .left = kBurgerLeft, .right = kRight, .counter = {{3.5f, 19}},
         .nudges = {{WithThirdTopping, Hand::Left, {0, -2}}, {WithThirdTopping, Hand::Right, {10, -2}},
                    {FromCounter, Hand::Left, {0, -2}}, {FromCounter, Hand::Right, {10, -2}}}},

        {.item = kLooseSausage, .sprite = From(Sprites::LstSprHotdog[Sprites::kLoose]),
         .left = {{2, 0}, Vec2{0.4f}}, .right = {{10, 0}, Vec2{0.4f}},
         .nudges = {{FromSecondSlotOfTwo, Hand::Left, {10, 0}}, {FromOtherHand, Hand::Left, {0, -6}}}},
        {.item = {dish::kHotdog, TypeFood::HOTDOG, kInBun}, .sprite = From(Sprites::LstSprHotdog[Sprites::kHotdog]),
         .left = kHotdogLeft, .right = kRight, .counter = {{3.5f, 18}}, .nudges = {{FromCounter, Hand::Right, {2, -4}}}},
        {.item = {dish::kHotdogKetchup}, .sprite = From(Sprites::LstSprHotdog[Sprites::kHotdogKetchup]),
         .left = kHotdogLeft, .right = kRight, .counter = {{3.5f, 18}},
         .nudges = {{FromCounter, Hand::Left, {10, 0}}, {FromCounter, Hand::Right, {2, -4}}}},

        {.item = {dish::kCoffee}, .sprite = From(Sprites::LstSprCoffee[Sprites::kFullCup]),
         .left = {{8, 5}, Vec2{0.6f}}, .counter = {{-2, 25}, Vec2{0.8f}}, .plate = Plate::Hidden},
        {.item = {dish::kFries}, .sprite = From(Sprites::SprPotato),
         .left = {{6, -4}, Vec2{0.5f}}, .right = {{0, -10}, Vec2{0.5f}}, .counter = {{0, 24}, Vec2{0.7f}}},
        {.item = {dish::kCupcake}, .sprite = From(Sprites::SprMuffin), .left = {{12, 5}, Vec2{0.8f}}, .counter = {{5, 22}}},
        {.item = {dish::kSnack}, .sprite = From(Sprites::SprSnack),
         .left = {{4.5f, 0}, Vec2{0.5f}}, .counter = {{0, 17}, Vec2{0.8f}}, .plate = Plate::Hidden},
    };
}

// clang-format on

void ShowFriesWhenDone(bool frying) {
    // The fryer passes its working state here, so true means that the fries are still cooking and
    // there is nothing to show.
    if (frying) return;
    // Relies on the fries station having a child object named "icon"; the result is used without a
    // check.
    Object& cartons = *StationAt(kFries).object().Find("icon");
    cartons.SetActive(true);
    // The cartons are squashed and stretched in turn while their area stays nearly the same: 1.3 x
    // 0.8 is 1.04 and 0.8 x 1.25 is 1. The last scale must be {1, 1}, since it is the size at
    // which they are left.
    Bounce(cartons, {{1.3f, 0.8f}, {0.8f, 1.25f}, {1.15f, 0.9f}, {0.95f, 1.05f}, {1, 1}});
}

std::vector<MachineKind> Machines() {
    // A function and not a fixed sprite, so the picture is chosen from the fryer's level when it
    // is asked for. It is both the working and the done face; that the fries are ready is shown by
    // the cartons on the other station.
    const SpriteSource fryer = [] { return BurgerSprite(GameTestSetting::Machine_Fried_Up, "potato_machine"); };
    const SpriteSource emptyCup = From(Sprites::LstSprCoffee[Sprites::kEmptyCup]);
    const SpriteSource fullCup = From(Sprites::LstSprCoffee[Sprites::kFullCup]);
    // The table outlives a single round, so the coffee row looks its station up inside the lambda
    // at each call and keeps no reference to it. The fryer sets no cups; its fries are taken from
    // kFries, whose action row names kFryer as the place where they cook.
    return {
        {.type = ClockType::SODA,
         .cookSeconds = &Common::TimeCookCoffee,
         .cups = LevelOf(GameTestSetting::Machine_Coffee_Up),
         .emptyCup = emptyCup,
         .fullCup = fullCup,
         .workingFace = emptyCup,
         .doneFace = fullCup,
         .doneSound = AudioManage::PlayDrinkFinish,
         .onWorking = [](bool brewing) { StationAt(kCoffeeMachine).PlayEffectCoffee(brewing); }},
        {.type = ClockType::FIRES,
         .cookSeconds = &Common::TimeCookPotato,
         .workingFace = fryer,
         .doneFace = fryer,
         .doneSound = AudioManage::PlayFryEnd,
         .onWorking = ShowFriesWhenDone,
         .steps = {{21, step::kTakeFries}}},
    };
}

void EndLesson(std::string_view learntKey = {}) {
    // With no key given, the lesson is closed without being recorded as learnt here.
    if (!learntKey.empty()) UserDataUtils::SetString(learntKey, "Ok");
    TutorialHC::Instance->SetActive(false);
}

void AfterServingPupil() {
    TutorialHC& lesson = *TutorialHC::Instance;
    // The first lesson and the rush lesson only move to another step here and stay open; the
    // remaining cases lead to EndLesson(), the counter lesson only after its first customer.
    switch (GameTestSetting::Num_Levels) {
        case lesson_level::kFirst: return lesson.SetStep(step::kAwaitCustomer);
        case lesson_level::kRush: return lesson.SetStep(step::kServedFirstSlot);
        case lesson_level::kCounter:
            // While the customer count is 1 the panel is merely hidden and the lesson goes on. At
            // any other count, such as 2, the line below records it and closes it.
            if (LevelController::Current()->CountCusTus == 1) return lesson.HidePanel(step::kServe);
            return EndLesson(keys::Tutorial(lesson_level::kCounter));
        case lesson_level::kKetchup: return EndLesson(keys::kTutorialKetchup);
        case lesson_level::kLettuce: return EndLesson(keys::kTutorialLectuce);
        case lesson_level::kTomato: return EndLesson(keys::kTutorialTomato);
        // Levels without a case of their own end the lesson without a key, so nothing is saved for
        // them at this point.
        default: return EndLesson();
    }
}

// Lessons are given at the first bar slot; only level 2's also uses the second.
void VisitBar(CharacterObject& chef, Station& bar, int slot) {
    // Worked out before serving and kept, so that one answer governs both the serving and the step
    // after it. Slot 1 counts in the rush lesson and in no other; slots 2 and 3 never count.
    const bool isLesson =
        TutorialHC::InLesson() && (slot == 0 || (slot == 1 && GameTestSetting::Num_Levels == lesson_level::kRush));
    // In a lesson the serving is attempted even when no customer is reported as waiting; otherwise
    // an empty bar is passed over.
    if (isLesson || bar.HasWaitingCustomer()) chef.ServeCus(false, bar);
    // The instance is looked at only after serving, just before the lesson is moved on through it.
    if (!isLesson || !TutorialHC::Instance) return;
    if (slot == 0) return AfterServingPupil();
    // Reached only from slot 1 in the rush lesson, because slot 0 has returned above and other
    // slots are not lessons.
    TutorialHC::Instance->SetStep(step::kServedSecondSlot);
}

}  // namespace

const KitchenRules& BurgerKitchen() {
    // Built once, so later upgrades show only through entries that read their setting when asked,
    // such as the fryer's picture. In C++20 the named members must stand in the order of their
    // declaration.
    static const KitchenRules rules{
        .noDish = kLoose,
        .bin = kBin,
        .keepsPictureWhenMovingLeft = true,
        .actions = Actions(),
        .pans = Pans(),
        .machines = Machines(),
        .dishes = Dishes(),
        .price = Common::GetPriceBurger,
        .visitBar = VisitBar,
        .bars = {std::begin(kBars), std::end(kBars)},
        .storedDishOffset = 1,
    };
    // Returned by reference, so callers share one set of tables and can keep pointers to its rows.
    return rules;
}

}  // namespace dunelark
