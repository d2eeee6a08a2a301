#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"
#include "engine/tween/tween.h"
#include "level/level_type.h"

namespace dunelark {

class DownloadBundleRes;
class starFxController;

// The parts of one booster's slot on the pre-level screen.
struct ModelBooster {
    Ref<engine::Text> txtQuantity, txtUnlockLevel;
    Ref<engine::Image> imgBG, imgQuanity;  // the slot, and its count's badge
    Ref<Object> imgBGuse, imgUse, imgLock, imgIcon, imgCheck, imgPlus;
};

// The popup before a level: its budget, goals and stars, the choice of boosters, and Play.
class LevelScreen : public engine::Component {
public:
    static constexpr std::size_t kBoosters = 3;  // no burn, timer, double price

    struct GoalItem {
        Ref<Object> root, info;  // `info` is the bubble that explains it
        Ref<engine::Image> icon;
        Ref<engine::Text> number, description;
    };

    static inline Ref<LevelScreen> instance;

    Ref<Object> PanelRight, imgBG, imgLine;
    Ref<engine::Image> imgBlack, panel, imgTarget;
    Ref<engine::Text> Level, txtTarget;
    Ref<engine::Button> btnUpgrade, btnPlay, btnClose;
    GoalItem goal1, goal2;  // the measure, and the condition
    Ref<Object> goalHint;   // invites a tap on the first goal
    Ref<starFxController> _starEffect;
    Ref<DownloadBundleRes> _downloadBundle;

    std::array<ModelBooster, kBoosters> boosters;
    std::array<Ref<engine::Text>, kBoosters> txtNumBosster;  // what is left of each while it is chosen
    std::array<Ref<Object>, kBoosters> LstEffectUnlockBoost;
    std::array<Ref<Object>, kBoosters + 1> recommendBubble;  // by Recommend_Boost; none for 0

    // Activates the popup, which fills it for Num_Levels, and shows it.
    void Open();
    void Show();
    void Closed();
    void OnShowGoalLevel();
    static std::string OnGetGoalDescription(LEVEL_TYPE type);

    // A tap on a booster's slot chooses it, drops it, or leads to the shop.
    void UsingBosster1() { TapBooster(0); }
    void UsingBosster2() { TapBooster(1); }
    void UsingBosster3() { TapBooster(2); }
    void showRecommendBubble();
    void hideRecommendBubble();
    static bool IsRecommendationOpen();  // a booster is recommended, and has not been chosen

    // Showing or hiding a part of the popup, at once or after a while.
    static void DisPlayButton(Object& part, bool active) { part.SetActive(active); }
    static engine::Routine DisplayButton(Ref<Object> part, float seconds, bool active);
    // These draw nothing; the routines only take their time.
    static engine::Routine CircleAnimation();
    static engine::Routine CircleTutorialUpgrade() { return CircleAnimation(); }
    void OnPlayAnimation() {}
    void OnInitBoost() {}
    // Fills a leaderboard row, which has children named "name", "score", "rank" and "avatar".
    static void designUser(Object& row, int score, std::string_view fullName, engine::Sprite avatar);

    // Play. A second press, while the popup closes, is ignored.
    void ClickButton();
    // The upgrade shortcut: the restaurant's upgrade screen, as the popup closes. Ignored once it closes.
    void OpenUpgradeScreen();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // level_screen.cpp
    void LoadTarget();
    void OnSetGoalLevel();
    void OnSettingButtons();
    void ShowObject();
    void Hide();

    // level_screen_boosters.cpp
    void ResetBoosters();
    void OnSetLevelUnlock();
    void ShowBoosters();
    void UnlockBooster(std::size_t slot);
    void TapBooster(std::size_t slot);
    void SetChosen(std::size_t slot, bool chosen);
    void WarnOfLock(std::size_t slot);
    void RecommendSoon();
    void RunDotween();

    // level_screen_start.cpp
    void StartLevel();
    void playgamelv();

    std::array<int, kBoosters> shownCount_{};
    bool closing_ = false;
    engine::Tween motion_, recommendation_;
};

}  // namespace dunelark
