// The goal condition: its first explanation, and the alarm when it is broken.
#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/clock_manage.h"
#include "level/level_controller.h"
#include "level/top_bar.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using engine::RealSeconds;
using Setting = GameTestSetting;

constexpr Vec2 kAlarmPlace{-220, -200};

// Ties a condition to the number in its IsFinish key and to the tutorial step that explains it. A
// condition without a row gets no explanation.
constexpr struct {
    LEVEL_TYPE condition;
    int key, step;
} kHints[] = {
    {LEVEL_TYPE::NO_BURN, 1, burger_step::kNoBurning},
    {LEVEL_TYPE::NO_RECYLE, 2, burger_step::kNoWaste},
    {LEVEL_TYPE::NO_CUSTOMER_LEAVE, 3, burger_step::kNoAngryCustomer},
};

}  // namespace

// Shows the step for the level's condition unless its IsFinish key already exists. The key is only
// read here, so showing the step does not by itself mark it as done.
void TopBar::SetTutorial() {
    if (Setting::IDRestaurant != kBurgerRestaurant || Setting::isNofire) return;
    for (const auto& hint : kHints) {
        if (hint.condition != LevelRules::Current().condition) continue;
        if (engine::Prefs::HasKey(keys::IsFinish(hint.key))) return;
        LevelController::Current()->Tutorial->SetActive(true);
        TutorialHC::Instance->SetStep(hint.step);
    }
}

void TopBar::RotateIfinish(LEVEL_TYPE condition) {
    // Stopping the audio has to come before the error sound, or it would cut that sound off too.
    Setting::StopAllAudio();
    AudioManage::PlayShowError();
    NoteIsfinish->SetText(GoalDescription(condition));
    StartRoutine(Alarm(condition));
}

void TopBar::RotateIfinish2() {
    AudioManage::PlayShowError();
    NoBG->SetActive(true);
    BlackBG->SetActive(true);
    tween = engine::tween::Scale(iconFinish, 2.5f, 1).Unscaled();
    // Both tweens last one second, so the cleanup hung on the move comes when the scaling is due
    // to end as well.
    engine::tween::MoveLocal(iconFinish, kAlarmPlace, 1).Unscaled().OnComplete(this, [this] {
        iconFinish->SetActive(false);
        NoBG->SetActive(false);
        BlackBG->SetActive(false);
    });
}

// For a burnt dish this picks the first pan in list order whose clock has Burn set. The result is
// empty when no pan has, and Alarm then runs without a spotlight.
Ref<Object> TopBar::SpotlightFor(LEVEL_TYPE condition) const {
    if (condition == LEVEL_TYPE::NO_RECYLE) return RecycelPanel;
    if (condition == LEVEL_TYPE::NO_CUSTOMER_LEAVE) return BlackBG;
    for (const WatchedPan& pan : pans) {
        if (!pan.clock->Burn) continue;
        engine::Log::Debug("burnt: {}", pan.clock->object().Path());
        return pan.panel;
    }
    return {};
}

engine::Routine TopBar::Alarm(LEVEL_TYPE condition) {
    namespace tw = engine::tween;
    // Chosen once and kept, so that the object switched on here is the one switched off about
    // three seconds later, whatever the Burn flags say by then.
    const Ref<Object> spotlight = SpotlightFor(condition);
    NoBG->SetActive(true);
    if (spotlight) spotlight->SetActive(true);
    // Time to see what the light falls on. An angry customer has left already.
    if (condition != LEVEL_TYPE::NO_CUSTOMER_LEAVE) co_await RealSeconds(0.5f);

    tween = tw::Scale(iconFinish, 2, 0.75f).Unscaled();
    tw::MoveLocal(iconFinish, kAlarmPlace, 0.75f).Unscaled();
    // Each wait matches the tweens started just before it, so a changed duration must be changed
    // in both places. The note is the exception: it is fully shown after 0.4 seconds and stays
    // readable for the rest of the 1.5.
    co_await RealSeconds(0.75f);
    tw::Fade(NoteIsfinish, 1, 0.2f).Unscaled();
    tw::Scale(NoteIsfinish, kNoteScale, 0.2f).Delayed(0.2f).Unscaled();
    co_await RealSeconds(1.5f);
    tw::Scale(iconFinish, 1, 0.5f).Unscaled();
    tw::MoveLocal(iconFinish, {0, 0}, 0.5f).Unscaled();
    co_await RealSeconds(0.5f);
    tw::Fade(NoteIsfinish, 0, 0.3f).Unscaled();
    co_await RealSeconds(0.3f);

    // Back to no size, so that the next alarm can grow the note again.
    NoteIsfinish->object().Scaled(0);
    NoBG->SetActive(false);
    if (spotlight) spotlight->SetActive(false);
    // SpotlightFor relies on these flags. One left set would draw the next alarm to an old pan.
    for (const WatchedPan& pan : pans) pan.clock->Burn = false;
}

}  // namespace dunelark
