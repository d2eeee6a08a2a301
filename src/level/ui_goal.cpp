/*
 * Plays the opening banner of a level as a chain in which each step starts the next. Enabling it
 * slides in the banner and the mascot, while Start fills in the budget and goals. The arrival of
 * the banner starts Hide, which waits and then sends both away. The end of the banner's move opens
 * the kitchen, and the end of the mascot's move calls showTimeCusLevel on the top bar.
 */
#include "level/ui_goal.h"

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/kitchen_setup.h"
#include "level/boost_gameplay.h"
#include "level/level_type.h"
#include "level/top_bar.h"

namespace dunelark {

namespace tween = engine::tween;
using Setting = GameTestSetting;

void UIGoal::OnEnable() {
    AudioManage::PlayGoalSound();
    Show();
    MoveMC();
}

void UIGoal::Start() {
    const LevelRules rules = LevelRules::Current();
    iconType->sprite = rules.IsTimed() ? "Topbar/ic-time" : "Topbar/ic-cus";
    // CUS_NUM holds the level's budget in either form: a time in a timed level, a number of
    // customers in the others.
    txtCusNum->SetText(rules.IsTimed() ? ClockText(Setting::CUS_NUM) : std::to_string(Setting::CUS_NUM));
    imgType->sprite = GoalIcon(rules.measure);
    txtIsFinish->SetText(GoalDescription(rules.measure, Setting::STAR1));
    imgCondition->sprite = GoalIcon(rules.condition);
    imgCondition->SetActive(rules.HasCondition());
    if (rules.HasCondition()) txtCondition->SetText(GoalDescription(rules.condition));
}

// The banner runs 50 past its resting place and settles back: to 400 in 0.3 seconds, then to 450
// in 0.2. With the wait and the exit in Hide, it is gone after about 2.5 seconds.
void UIGoal::Show() {
    tween::Sequence(imgBG)
        .Then(tween::MoveLocalY(imgBG, kBannerRestY - 50, 0.3f))
        .Then(tween::MoveLocalY(imgBG, kBannerRestY, 0.2f))
        .Unscaled()
        .OnComplete(this, [this] {
            _anim->SetEnabled(true);
            StartRoutine(Hide());
        });
}

void UIGoal::MoveMC() {
    // Only the tablet layout has a fixed height. Elsewhere the mascot keeps the one it has in the
    // scene, and just x changes.
    const float y = Setting::isSceneIPAD ? kMascotTabletY : MascotMC->LocalPosition().y;
    tween::Sequence(MascotMC)
        .Then(tween::MoveLocal(MascotMC, {kMascotRestX + 30, y}, 0.3f))
        .Then(tween::MoveLocal(MascotMC, {kMascotRestX, y}, 0.2f))
        .Unscaled();
}

engine::Routine UIGoal::Hide() {
    co_await engine::Seconds(1.5f);
    Setting::PlayAllAudio();
    tween::MoveLocalY(imgBG, kBannerAwayY, 0.5f).Unscaled().OnComplete(this, [this] { OpenKitchen(); });
    tween::MoveLocalX(MascotMC, kMascotAwayX, 0.5f).Unscaled().OnComplete(this, [] {
        TopBar::instance->showTimeCusLevel();
    });
}

// Boosters and the condition's explanation are checked only in the burger restaurant, and before
// the food opens. OpenFood runs for every restaurant.
void UIGoal::OpenKitchen() {
    SetActive(false);
    if (Setting::IDRestaurant == kBurgerRestaurant) {
        BoostGameplay::Instance->CheckUnlockBoost();
        TopBar::instance->SetTutorial();
    }
    KitchenSetup::Current->OpenFood();
}

}  // namespace dunelark
