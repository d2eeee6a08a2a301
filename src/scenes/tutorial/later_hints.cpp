/*
 * Describes the lessons of two restaurants as tables of steps, from which LevelHints builds a
 * panel for each row. A row in the tap table gets a light, a target button and a speech bubble,
 * while a row in the wait table gets a light and a bubble without a button. Greeting, seating and
 * serving a customer have the same shape in both restaurants, so they go through one helper.
 * Stations are looked up by number while the panels are built, so the kitchen has to stand before
 * either function runs.
 */
#include "kitchen/vocabulary.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/level_hints.h"
#include "tutorial/steps.h"

// The hints of the Seafood restaurant and of the SteakHouse.
namespace dunelark {
namespace {

using enum TypeClick;
using enum TypeTextTus;

// What a lesson does with its customer, who waits in the middle of the room to be shown to the bar.
struct Hosting {
    // Slots in the tutorial's list of panels. A number past the end of that list makes
    // LevelHints::Panel throw.
    int greetStep, seatStep, serveStep;
    int bar;
    TypeClick serve;
};

void AddHosting(const LevelHints& hints, const Hosting& hosting, LevelHints::Handler onClick) {
    constexpr Vec2 kWaitingPlace{0, 68}, kCustomerSize{180, 240};
    constexpr Vec2 kBesideCustomer{-20, -170};
    Object& greeting = hints.Panel(hosting.greetStep);
    // This customer is not looked up through a station, so an empty box marks the spot. The light
    // takes both its place and its 180 by 240 size from the box.
    Object& place = kit::Group(greeting, "waiting-place", kWaitingPlace).Sized(kCustomerSize);
    hints.AddTarget(greeting, {place}, onClick, Tus44, Step1, kBesideCustomer);
    hints.AddTarget(hints.Panel(hosting.seatStep), hints.StationNumber(hosting.bar), onClick, Tus45, Step2,
                    kBesideCustomer);
    hints.AddTarget(hints.Panel(hosting.serveStep), hints.CustomerAt(hosting.bar), onClick, Tus14, hosting.serve);
}

}  // namespace

void AddSeafoodHints(const LevelHints& hints) {
    using namespace seafood_station;
    namespace step = seafood_step;
    // The step of a row picks its panel, not the row's place in the table. Step7 is left out
    // because serving takes it in the AddHosting call below, and Step1 and Step2 are given out
    // inside AddHosting.
    constexpr LevelHints::Tap kTaps[] = {
        {step::kFish, kFish, Step3, Tus46},
        {step::kTakeFish, kFishPan, Step4, Tus9},
        {step::kVegetables, kVegetables, Step5, Tus49},
        {step::kSauce, kSauce, Step6, Tus50},
        {step::kLobster, kLobster, Step8, Tus46},
        {step::kTakeLobster, kLobsterPan, Step9, Tus9},
        {step::kLemon, kLemon, Step10, Tus40},
        {step::kSalad, kSalad, Step11, Tus49},
        {step::kCheese, kCheese, Step12, Tus41},
        {step::kSoup, kSoupPot, Step13, Tus42},
    };
    constexpr LevelHints::Wait kWaits[] = {
        {step::kFishCooks, kFishPan, "hint.patty-cooks"},
        {step::kLobsterCooks, kLobsterPan, "hint.patty-cooks"},
    };
    hints.Add(kTaps, &TutorialClick::OnClickSeafood);
    hints.Add(kWaits);
    AddHosting(hints, {step::kCustomer, step::kSeat, step::kServe, kBars[0], Step7}, &TutorialClick::OnClickSeafood);
}

void AddSteakHouseHints(const LevelHints& hints) {
    using namespace steak_station;
    namespace step = steak_step;
    // Serving takes Step8 here, so the kinds in this table pass from Step7 to Step9.
    constexpr LevelHints::Tap kTaps[] = {
        {step::kSteak, kSteak, Step3, Tus47},
        {step::kTakeSteak, kSteakOven, Step4, Tus48},
        {step::kAsparagus, kAsparagus, Step5, Tus49},
        {step::kCorn, kCorn, Step6, Tus49},
        {step::kSauce, kSauce, Step7, Tus50},
        {step::kChicken, kChicken, Step9, Tus47},
        {step::kTakeChicken, kChickenOven, Step10, Tus48},
        {step::kPotato, kPotato, Step11, Tus49},
        {step::kLettuce, kLettuce, Step12, Tus12},
        {step::kChili, kChili, Step13, Tus35},
        {step::kSoup, kSoupPot, Step14, Tus42},
        {step::kCake, kCake, Step15, Tus43},
    };
    constexpr LevelHints::Wait kWaits[] = {
        {step::kSteakCooks, kSteakOven, "hint.meat-cooks"},
        {step::kChickenCooks, kChickenOven, "hint.meat-cooks"},
    };
    hints.Add(kTaps, &TutorialClick::OnClickSteakhouse);
    hints.Add(kWaits);
    AddHosting(hints, {step::kCustomer, step::kSeat, step::kServe, kBars[0], Step8}, &TutorialClick::OnClickSteakhouse);
}

}  // namespace dunelark
