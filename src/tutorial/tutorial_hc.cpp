#include "tutorial/tutorial_hc.h"

#include "tutorial/steps.h"

namespace dunelark {

void TutorialHC::OnEnable() {
    Instance = this;
    CurrentStep = 0;
}

void TutorialHC::OnDisable() {
    Instance = {};
    isLesson_ = false;
}

void TutorialHC::SetStep(int step) {
    CurrentStep = step;
    for (std::size_t panel = 0; panel < Tutorial.size(); ++panel) {
        if (Tutorial[panel]) Tutorial[panel]->SetActive(int(panel) == step);
    }
}

void TutorialHC::HidePanel(int step) {
    if (std::size_t(step) < Tutorial.size() && Tutorial[step]) Tutorial[step]->SetActive(false);
}

// TODO(tutorial): seat the scripted customers.
void TutorialHC::InitFoodTusPatience() {
    SetStep(burger_step::kPatienceBooster);
}

void TutorialHC::InitFoodTusCupcake() {
    SetStep(burger_step::kCheerUpWithCupcake);
}

}  // namespace dunelark
