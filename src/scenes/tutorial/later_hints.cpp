#include "kitchen/vocabulary.h"
#include "scenes/tutorial/level_hints.h"
#include "tutorial/steps.h"

// No customer orders yet in these two restaurants, so only the lessons that need none have panels.
namespace dunelark {

using enum TypeClick;
using enum TypeTextTus;

void AddSeafoodHints(const LevelHints& hints) {
    constexpr LevelHints::Tap kTaps[] = {
        {seafood_step::kCheese, seafood_station::kCheese, Step12, Tus41},
        {seafood_step::kSoup, seafood_station::kSoupPot, Step13, Tus42},
    };
    hints.Add(kTaps, &TutorialClick::OnClickSeafood);
}

void AddSteakHouseHints(const LevelHints& hints) {
    constexpr LevelHints::Tap kTaps[] = {
        {steak_step::kSoup, steak_station::kSoupPot, Step14, Tus42},
        {steak_step::kCake, steak_station::kCake, Step15, Tus43},
    };
    hints.Add(kTaps, &TutorialClick::OnClickSteakhouse);
}

}  // namespace dunelark
