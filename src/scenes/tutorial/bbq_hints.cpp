/*
 * Registers the tutorial hints of the barbecue station, each tying a step to the thing it points
 * at. Hints that differ only in their data are in two tables, one for taps and one for waits.
 * Serving a customer and the two new dishes get their panels one by one. All the taps go through
 * OnClickBBQ, which tells them apart by their click value.
 */
#include "kitchen/vocabulary.h"
#include "scenes/tutorial/level_hints.h"
#include "tutorial/steps.h"

namespace dunelark {
namespace {

using namespace bbq_station;
using enum TypeClick;
using enum TypeTextTus;
namespace step = bbq_step;

constexpr LevelHints::Handler kOnClick = &TutorialClick::OnClickBBQ;

// Step6 is left out because serving the customer uses it below, and Step11 and Step12 belong to
// the new dishes.
constexpr LevelHints::Tap kTaps[] = {
    {step::kMeat, kMeat, Step1, Tus32},
    {step::kTakeMeat, kMeatGrill, Step2, Tus33},
    {step::kCorn, kCorn, Step3, Tus34},
    {step::kChili, kChili, Step4, Tus35},
    {step::kSauce, kSauce, Step5, Tus36},
    {step::kShrimp, kShrimp, Step7, Tus37},
    {step::kTakeShrimp, kShrimpGrill, Step8, Tus38},
    {step::kCucumber, kCucumber, Step9, Tus39},
    {step::kLemon, kLemon, Step10, Tus40},
};

// A wait points at the same grill as the tap that takes the food off it, but under a step of its
// own and with no click to handle.
constexpr LevelHints::Wait kWaits[] = {
    {step::kMeatCooks, kMeatGrill, "hint.meat-cooks"},
    {step::kShrimpCooks, kShrimpGrill, "hint.shrimp-cooks"},
};

}  // namespace

void AddBbqHints(const LevelHints& hints) {
    hints.Add(kTaps, kOnClick);
    hints.Add(kWaits);
    hints.AddTarget(hints.Panel(step::kServe), hints.CustomerAt(kBars[0]), kOnClick, Tus14, Step6);
    hints.AddTarget(hints.AddNewDish(step::kCheese, "bbq/cheese-board", "hint.cheese"), hints.StationNumber(kCheese),
                    kOnClick, Tus41, Step11);
    hints.AddTarget(hints.AddNewDish(step::kSoup, "bbq/bbqimage/up1/potsoup_1", "hint.soup"),
                    hints.StationNumber(kSoupPot), kOnClick, Tus42, Step12);
}

}  // namespace dunelark
