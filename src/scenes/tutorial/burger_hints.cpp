/*
 * Registers the tutorial hints of the burger kitchen, each tying a step to the object it points at
 * and, where a tap is expected, to a method to call. Tables hold the hints that differ only in
 * their data, and the functions below build those that need pages, cards or handlers of their own.
 * The groups don't rely on one another, so AddBurgerHints can call them in a row. Within AddFryer,
 * though, the order of the pages matters, because one of them is opened by its index.
 */
#include "engine/ui/button.h"
#include "kitchen/vocabulary.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/level_hints.h"
#include "tutorial/pages.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using namespace burger_station;
using enum TypeClick;
using enum TypeTextTus;
namespace step = burger_step;

constexpr Vec2 kSpeechAt = LevelHints::kSpeechAt;
constexpr LevelHints::Handler kOnClick = &TutorialClick::OnClick;

// The step and the text are particular to each row, but the click value is not: the first, the
// second and every later patty use Step3 with three different texts. A click value therefore says
// what is tapped, and doesn't identify the step.
constexpr LevelHints::Tap kTaps[] = {
    {step::kFirstPatty, kPatties, Step3, Tus2},      {step::kTakeFirstPatty, kBurgerPan, Step4, Tus3},
    {step::kFirstBun, kBurgerBuns, Step5, Tus4},     {step::kCoffee, kCoffeeMachine, Step9, Tus5},
    {step::kSecondPatty, kPatties, Step3, Tus7},     {step::kPatty, kPatties, Step3, Tus8},
    {step::kTakePatty, kBurgerPan, Step4, Tus9},     {step::kBun, kBurgerBuns, Step5, Tus10},
    {step::kLettuce, kLettuce, Step31, Tus12},       {step::kTomato, kTomato, Step32, Tus13},
    {step::kFirstSausage, kSausages, Step27, Tus16}, {step::kSausage, kSausages, Step27, Tus17},
    {step::kTakeSausage, kHotdogPan, Step28, Tus20}, {step::kHotdogBun, kHotdogBuns, Step29, Tus21},
    {step::kKetchup, kKetchup, Step30, Tus22},       {step::kBurntPatty, kBurgerPan, Step11, Tus24},
    {step::kBurntSausage, kHotdogPan, Step1, Tus25},
};

// Each wait shares its pan with the tap that later empties it, as kFirstPattyCooks does with
// kTakeFirstPatty. The separate step gives the cooking time a speech of its own.
constexpr LevelHints::Wait kWaits[] = {
    {step::kFirstPattyCooks, kBurgerPan, "hint.watch-dial"},
    {step::kPattyCooks, kBurgerPan, "hint.patty-cooks"},
    {step::kSausageCooks, kHotdogPan, "hint.sausage-cooks"},
};

constexpr struct {
    // The last two members point to members of TutorialHC, so that one loop can fill a different
    // field and connect a different method for each booster. The speed booster, for instance,
    // fills rectBoost1 and ends with OnCompleteTusSpeed.
    int step;
    const char *button, *term;
    Ref<Object> TutorialHC::*rect;
    void (TutorialHC::*complete)();
} kBoosters[] = {
    {step::kSpeedBooster, "booster/speed", "hint.speed", &TutorialHC::rectBoost1, &TutorialHC::OnCompleteTusSpeed},
    {step::kPatienceBooster, "booster/patience", "hint.patience", &TutorialHC::rectBoost2,
     &TutorialHC::OnCompleteTusPatience},
    {step::kFastCookBooster, "booster/fast-cook", "hint.fast-cook", &TutorialHC::rectBoost3,
     &TutorialHC::OnCompleteTusFastcook},
};

constexpr struct {
    // Each rule is closed by its own method, so a step and its method have to stay together in a
    // row.
    int step;
    const char *icon, *term;
    void (TutorialHC::*close)();
} kConditions[] = {
    {step::kNoBurning, "icons/no-burn", "hint.no-burn", &TutorialHC::CloseIsFinish1},
    {step::kNoWaste, "icons/no-trash", "hint.no-waste", &TutorialHC::CloseIsFinish2},
    {step::kNoAngryCustomer, "icons/no-angry", "hint.no-angry", &TutorialHC::CloseIsFinish3},
};

void AddFirstLessonPages(const LevelHints& hints) {
    Object& panel = hints.Panel(step::kAwaitCustomer);
    // One step has three pages here, and FirstLessonPages gets a reference to each of them. Only
    // the farewell card has a button connected; the two speeches have none, so no tap set up here
    // turns them.
    FirstLessonPages& pages = panel.Add<FirstLessonPages>();
    pages.welcome = hint::Page(panel, "welcome");
    hint::Speech(*pages.welcome, "hint.welcome", kSpeechAt);
    pages.nextCustomer = hint::Page(panel, "next-customer");
    hint::Speech(*pages.nextCustomer, "hint.next-customer", kSpeechAt);
    pages.farewell = hint::Page(panel, "farewell");
    hint::Card(*pages.farewell, "win.cheer", "icons/star", "hint.farewell", "hint.lets-go")
        .onClick.Connect(hints.tutorial(), &TutorialHC::CloseTusLevel1);
}

void AddServing(const LevelHints& hints) {
    // Both subjects serve several steps. The three servings share the customer and Step6 and
    // differ in panel and text, and parking and fetching a burger share the counter and Step15 in
    // the same way.
    const hint::Subject customer = hints.CustomerAt(kBars[0]), counter = hints.Named("counter/0");
    hints.AddTarget(hints.Panel(step::kServeFirst), customer, kOnClick, Tus6, Step6);
    hints.AddTarget(hints.Panel(step::kServeSecond), customer, kOnClick, Tus11, Step6);
    hints.AddTarget(hints.Panel(step::kServe), customer, kOnClick, Tus14, Step6);
    hints.AddTarget(hints.Panel(step::kParkBurger), counter, kOnClick, Tus15, Step15);
    hints.AddTarget(hints.Panel(step::kFetchBurger), counter, kOnClick, Tus23, Step15);
}

void AddSides(const LevelHints& hints) {
    hints.AddTarget(hints.AddNewDish(step::kCupcake, "kitchen/cupcake-stand", "hint.cupcakes"),
                    hints.StationNumber(kCupcakes), &TutorialClick::UnlockBanhkem, Tus29);
    hints.AddTarget(hints.AddNewDish(step::kSnack, "kitchen/snack-stand", "hint.snacks"), hints.StationNumber(kSnacks),
                    &TutorialClick::UnlockSnack, Tus30);
    // The fries get a plain panel, since AddFryer already presents them as a new dish. The
    // handlers in this function are given without a click value, because each one serves a single
    // side.
    hints.AddTarget(hints.Panel(step::kTakeFries), hints.StationNumber(kFries), &TutorialClick::UnlockKhoaitay, Tus31);
}

// The tap goes on to the fryer itself, and a third page waits for the fries.
void AddFryer(const LevelHints& hints) {
    const hint::Subject fryer = hints.StationNumber(kFryer);
    Object& start = hints.AddNewDish(step::kStartFryer, "Burger/Up1/potato", "hint.fries");
    const auto [stage, button] = hint::PointAt(start, fryer);
    hint::Speech(stage, "hint.start-fryer", kSpeechAt);

    // The page returned by AddNewDish is a child of the object that holds TutorialUnlock, hence
    // the look at the parent. The component has to be there already, as it is used at once.
    TutorialUnlock& pages = *start.Parent()->Get<TutorialUnlock>();
    Object& frying = hint::Page(pages.object(), "frying");
    hint::Speech(hint::Watch(frying, fryer), "hint.frying", kSpeechAt);
    // The new page has to become the third in the list, because the handler below opens it as
    // index 2. A page put in ahead of it would call for a different number there.
    pages.LstTutorial.emplace_back(frying);
    // The fryer's own button is looked up now and not at the tap, so it must exist before the
    // hints are added. On a tap its click is raised first, which runs whatever is connected to the
    // fryer, and then the page that waits for the fries opens.
    button.onClick.Connect(pages, [&pages, station = fryer.object->Get<engine::Button>()] {
        station->onClick();
        pages.ActiveTutorial(2);
    });
}

void AddBoosters(const LevelHints& hints) {
    TutorialHC& tutorial = hints.tutorial();
    for (const auto& booster : kBoosters) {
        const auto [stage, button] = hint::PointAt(hints.Panel(booster.step), hints.Named(booster.button));
        hint::Speech(stage, booster.term, kSpeechAt + Vec2{-70, -170});
        // The stored object is the button that PointAt returns, and not the booster's own. The
        // method that completes the lesson is connected to that same button.
        tutorial.*booster.rect = button.object();
        button.onClick.Connect(tutorial, booster.complete);
    }
}

void AddConditions(const LevelHints& hints) {
    for (const auto& condition : kConditions) {
        // Card returns the button's side of the card, so the method that closes this rule can be
        // connected in the same statement.
        hint::Card(hints.Panel(condition.step), "hint.house-rule", condition.icon, condition.term, "hint.got-it")
            .onClick.Connect(hints.tutorial(), condition.close);
    }
}

}  // namespace

void AddBurgerHints(const LevelHints& hints) {
    hints.Add(kTaps, kOnClick);
    hints.Add(kWaits);
    AddFirstLessonPages(hints);
    AddServing(hints);
    AddSides(hints);
    AddFryer(hints);
    AddBoosters(hints);
    AddConditions(hints);
}

}  // namespace dunelark
