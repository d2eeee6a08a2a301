#pragma once

#include <array>

#include "engine/fwd.h"
#include "tutorial/steps.h"

namespace dunelark {

class LevelScreen;

// The map's hints, one overlay at a time: a new booster, the first upgrade and the cupcake truck. An overlay's button
// passes the tap on to the control under it.
class TutorialMap : public engine::Component {
public:
    static inline Ref<TutorialMap> instance;  // from the first hint of this visit to the map
    static inline int CurrentStep = 0;

    std::array<Ref<Object>, map_step::kCount> ObjTutorial;
    Ref<LevelScreen> levelScreen;
    Ref<engine::Button> btnUpgrade;  // the map's

    void SetStep(int step);
    void ActiveTutorial(int number);

    // The pre-level screen
    void ClickbntPlay();
    void NextStep();
    void OnSetGoalTutorial();
    void ChooseBooster(void (LevelScreen::*tap)());

    // The first upgrade
    void OnClickUpgrade();
    void UpgradeClick();
    void CloseUpgrade();
    void OnSettingButton();

    void OnShowAvatar();
    void OnReceiveCupCake();

protected:
    void Awake() override;

private:
    engine::Routine ShowTruck();
    engine::Routine PointAtPurchase();
    void OnRecommended(int item);
};

}  // namespace dunelark
