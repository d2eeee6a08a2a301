#pragma once

#include "level/result_popup.h"

namespace dunelark {

class PopupPause;

// The end of a lost level. Its first activation takes the heart; other screens may hide it and bring it back.
class GameLost : public ResultPopup {
public:
    static inline Ref<GameLost> intance;

    Ref<engine::Text> txtReward, txtStar, txtCondation;
    Ref<engine::Text> infoIsFinish, infoCondition;
    Ref<engine::Image> Condation1, Condation2, imgCheck;
    Ref<Object> conditionRow, BtnUpgrade;
    Ref<PopupPause> _warning;  // out of hearts

    void ShowGamelose();
    void HideGamelose();

    void BackMap();
    void PreReplay();
    void Replay();
    void OnShowNextPopup();  // the upgrade screen
    void _showMorePopUp() { OnShowNextPopup(); }
    void OnInitUpgrade();
    void clickIsFinish();
    void clickCondition();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowCondition();
    void TakeHeart();
    void CheckHeart();
};

}  // namespace dunelark
