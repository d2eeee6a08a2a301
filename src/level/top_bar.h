#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "engine/tween/tween.h"
#include "level/level_type.h"

namespace dunelark {

class ClockManage;

// The heads-up bar of a level: budget, goal, combo, the alarm of a broken condition, and the pause and shop buttons.
class TopBar : public engine::Component {
public:
    static inline Ref<TopBar> instance;

    // Where the budget and notice panels rest, in and out of view.
    static constexpr float kPanelShownY = -36, kPanelHiddenY = 83;
    // The goal bar's fill at the first and the second star, and just short of the third.
    static constexpr std::array<float, 3> kStarFills{0.79f, 0.89f, 0.99f};
    static constexpr int kLongestCombo = 5;
    static constexpr float kNoteScale = 0.04f;

    // Budget
    Ref<Object> imgType, ObjClose;
    Ref<engine::Image> IconTypeLevel, timeBGProgress, timeProgress;
    Ref<engine::Text> txtCUS_NUM, Close_txt;
    bool isTypeLevelTimes = false;  // the payout of a combo in the last second is still due

    void showTimeCusLevel();
    void ConvertIntToTime(int time);
    void TimeProgress();
    void ShowCloseCus(bool isActive);
    void ShowTimeUp(bool isActive);

    // Goal. Each redraw serves one measure, and does nothing on a level of another.
    Ref<engine::Text> txtCoins;
    Ref<engine::Image> iconCoins, imgCoin, bgLike;
    std::array<Ref<engine::Image>, 3> imgStars;
    LEVEL_TYPE levelType = LEVEL_TYPE::NONE;

    void updateProgressCoin() { Redraw(LEVEL_TYPE::COIN); }
    void updateProgressGem() { Redraw(LEVEL_TYPE::DISH); }
    void updateProgressHeart() { Redraw(LEVEL_TYPE::LIKE); }

    // Combo
    Ref<engine::Image> ClockCombo;
    std::vector<Ref<Object>> LstItemCombo;
    Ref<engine::Rig> ObjSkeletonAnim3, ObjSkeletonAnim4, ObjSkeletonAnim5;
    int CountCombo = 0;
    bool isCombo = false;

    // One more dish was served to `cus`.
    void UpdateClockCombo(Object& cus, bool isChair);
    void AddCoinsCombo(int combo);

    // Goal condition
    struct WatchedPan {
        Ref<ClockManage> clock;
        Ref<Object> panel;  // its spotlight
    };
    Ref<engine::Image> iconFinish;
    Ref<Object> bg_iconFinish, NoBG, BlackBG, RecycelPanel;
    Ref<engine::Text> NoteIsfinish;
    std::vector<WatchedPan> pans;
    engine::Tween tween;  // the icon's growth in the last alarm

    // Points at what went wrong and says why it ends the level.
    void RotateIfinish(LEVEL_TYPE condition);
    // A shorter alarm, after which the icon is gone.
    void RotateIfinish2();
    // Explains a condition the first time the player meets it.
    void SetTutorial();

    // Buttons
    Ref<Object> RtfPause;  // may be empty

    void PauseGame();
    void BuyCoins();
    void BuyGems();
    // The bar's own shop buttons, which wait while the level is being decided.
    void ClickCoins();
    void ClickGems();
    void ShowPopupFree();
    void Loading(int timeAnimation, int nextScene);

    static void ReturnHeldHeart();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Holds a heart while the game is away, so that closing it is no way around a loss.
    void OnApplicationPause(bool paused) override;

private:
    void SlideNotice(const char* term, bool in);
    void Redraw(LEVEL_TYPE measure);
    void EndCombo();
    Ref<Object> SpotlightFor(LEVEL_TYPE condition) const;
    engine::Routine Alarm(LEVEL_TYPE condition);

    int totalTime = 0;
    bool under5s = false, firstShow = false;
    engine::Tween timeDrain_, slide_;
};

}  // namespace dunelark
