#pragma once

#include <string_view>
#include <vector>

#include "engine/fwd.h"

namespace dunelark {

enum class PlayBooster;

// Shows the hints of a level, one panel at a time. While it is enabled nobody is released, no clock runs down and
// nothing burns. A lesson that ends without storing its key is given again at the next attempt.
class TutorialHC : public engine::Component {
public:
    static inline Ref<TutorialHC> Instance;
    static inline int CurrentStep = 0;

    std::vector<Ref<Object>> Tutorial;               // the panels by step; entries may be empty
    Ref<Object> rectBoost1, rectBoost2, rectBoost3;  // the booster lessons' buttons
    Ref<Object> _panel, CicleObj;
    bool isTutorial = false;
    bool isSelectBar = false;  // the selected customer has been sent to a bar slot

    // A lesson follows the player from step to step. A one-off hint (the first burn, a goal's condition) is no
    // lesson: what the chef and the customers do neither replaces nor closes it.
    void BeginLesson() { isLesson_ = true; }
    static bool InLesson() { return Instance && Instance->isLesson_; }

    // Panels. Only the first records the step.
    void SetStep(int step);
    void ClickNextStep(int index);
    void InitStepGetCoins();
    void HidePanel(int step);
    void ShowCicle();
    void ClickReward();
    void HideBubble();

    // Scripted scenes, with customers who already stand at the bar.
    void InitFoodTus2();
    void InitFoodTusCupcake();
    void InitFoodTusPatience();

    // Endings. All but CloseStep store a key.
    void Complete(std::string_view key);
    void CloseStep() { SetActive(false); }
    void CloseTusLevel1();
    void CloseIsFinish1() { CloseConditionHint(1); }
    void CloseIsFinish2() { CloseConditionHint(2); }
    void CloseIsFinish3() { CloseConditionHint(3); }
    void CloseTutReward();
    void OnCompleteTusSpeed();
    void OnCompleteTusPatience();
    void OnCompleteTusFastcook();
    void onCompleteTutorialCupcake();
    void DestroyTutorial3();

    // These destroy the tutorial object, so that the level can show no further hint.
    void OnCompleteTutorialBurn();
    void OnCompleteTutorialTrash();
    void DoneTutorial4();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ActiveTutorial(int step);
    void FitTallScreen();
    void CloseConditionHint(int condition);
    void CompleteWithBooster(PlayBooster booster);
    void CompleteForGood(std::string_view key);
    engine::Routine SeatSecondPupil();
    engine::Routine PointAtCounters();

    bool isLesson_ = false;
};

}  // namespace dunelark
