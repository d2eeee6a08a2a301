/*
 * Checks many small effects with one parameterized test fed from a table. Each row says how to
 * build the effect, what to measure, when, and what value to expect. MotionTest builds the object,
 * lets one frame pass and fires the row's trigger. The test itself runs first with game time
 * stopped, to see whether the effect obeys that clock, and then compares the measured value.
 */
#include "core/game_test_setting.h"
#include "effects/bonus_controller.h"
#include "effects/bubbles.h"
#include "effects/button_feedback.h"
#include "effects/clock_effect.h"
#include "effects/fades.h"
#include "effects/hand_effect.h"
#include "effects/looping_pops.h"
#include "effects/self_destroy.h"
#include "effects/state_popup_animation.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

using engine::Image;

// An effect, and what can be measured of its object after some time.
struct Case {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    std::string name;
    engine::Template build;
    // Takes a Ref and not an Object&, because some effects destroy their object before it is
    // measured.
    float (*measure)(const Ref<Object>&);
    // Counted from the trigger for an effect on real time, and from the moment game time runs
    // again for the others.
    double seconds;
    float expected;
    // True for an effect that must keep moving while the time scale is 0.
    bool onRealTime = false;
    // Does nothing by default, which suits effects that start by themselves.
    std::function<void(Object&)> trigger = [](Object&) {};
};

float ScaleX(const Ref<Object>& object) {
    return object->scale.x;
}
float Height(const Ref<Object>& object) {
    return object->position.y;
}
// The object's own alpha, as opposed to Alpha, which reads the colour of its image.
float GroupAlpha(const Ref<Object>& object) {
    return object->alpha;
}
float Alpha(const Ref<Object>& object) {
    return object->Get<Image>()->color.a;
}
float Fill(const Ref<Object>& object) {
    return object->Get<Image>()->fillAmount;
}
// The only measure that may be given a destroyed object; the others dereference it.
float Exists(const Ref<Object>& object) {
    return object ? 1 : 0;
}
float Active(const Ref<Object>& object) {
    return object->IsActive() ? 1 : 0;
}

template <class Effect>
void With(Object& object) {
    object.Add<Effect>();
}
// The operation is a template argument, so each use in the table is a plain function that fits
// Case::trigger. The object must already have the effect.
template <class Effect, void (Effect::*Operation)()>
void Call(Object& object) {
    (*object.Get<Effect>().*Operation)();
}
template <class Effect>
void WithTrigger(Object& object) {
    // The trigger is added first, so that the effect finds it there when it is added itself.
    object.Add<engine::EventTrigger>();
    object.Add<Effect>();
}
// Calls the handlers directly, without a hit test, and sends no release, so the object stays
// pressed.
void Press(Object& object) {
    for (const auto& handler : object.GetEach<engine::PointerHandler>()) handler->OnPointerDown({});
}
void OnTablet(Object& object) {
    // Set before the effect starts, as the tablet row expects the bubble to settle at 0.9.
    GameTestSetting::isSceneIPAD = true;
    object.Get<StatePopupAnimation>()->BubbleEffect();
}

// Many rows sample a movement on its way, so a changed duration or easing shows up here as well as
// a changed end value. A row with a trigger must also spell out onRealTime, which comes before it.
const Case kCases[] = {
    {"OrderBubble", With<StatePopupAnimation>, ScaleX, 0.1, 1.1f, false,
     Call<StatePopupAnimation, &StatePopupAnimation::BubbleEffect>},
    {"OrderBubbleOnTablet", With<StatePopupAnimation>, ScaleX, 0.5, 0.9f, false, OnTablet},
    {"FadingBubble", With<UIBubbleAnimation>, GroupAlpha, 0.9, 0.5f},
    {"PopInBubble", With<UIBubbleHandle>, ScaleX, 0.6, 1, true},
    {"Avatar", With<UIAvatarAnimation>, ScaleX, 3, 0.85f, true},
    {"HeldButton", With<UIButtonHandle>, ScaleX, 1, 0.7f, true, Press},
    {"ClickedButton", WithTrigger<UIButtonClickHandle>, ScaleX, 0.15, 0.7f, true, Press},
    {"ClickedIcon", WithTrigger<UIClickHandle>, ScaleX, 0.1, 1.08f, true, Press},
    {"Pulse", With<UIEffectButton>, ScaleX, 3, 1.1f},
    {"Sway", With<AnimationButtonScale>, ScaleX, 2.4, 1.02f},
    {"Zoom", With<ZoomBtn>, ScaleX, 1.5, 1.05f, true},
    {"Star", With<ZoomStar>, ScaleX, 0.2, 1.1f},
    {"Pop", With<PlayPoin>, ScaleX, 1.58, 1.2f},
    {"FloatingLabel", With<BonusController>, Height, 0.6, 25},
    {"FloatingLabelEnds", With<BonusController>, Exists, 1.3, 0},
    {"HandHop", With<HandEffect>, Height, 0.15, 20, false, Call<HandEffect, &HandEffect::OnPlayEffect>},
    {"DishPop", With<HandEffect>, ScaleX, 0.05, 1.1f, false, Call<HandEffect, &HandEffect::OnPlayEffectFood>},
    {"DialOpens", With<ClockEffect>, ScaleX, 0.3, 0.6f, false, Call<ClockEffect, &ClockEffect::OnPlayEffect1>},
    {"DialDone", With<ClockEffect>, ScaleX, 0.5, 0.6f, false, Call<ClockEffect, &ClockEffect::OnPlayEffect2>},
    {"DialWarns", With<ClockEffect>, ScaleX, 0.7, 0.65f, false, Call<ClockEffect, &ClockEffect::OnPlayEffect3>},
    {"FadeDown", With<FadeDown>, Alpha, 1.2, 0},
    {"FadeImage", With<FadeImage>, Alpha, 0.7, 1},
    {"Ring", With<CircleEffect>, Fill, 1, 1},
    {"TimerLife", With<TimerLife>, Exists, 1.1, 0},
    {"ShowCoins", With<ShowCoins>, Exists, 0.5, 0},
    {"StopEffect", With<StopEffect>, Active, 1.15, 0},
    {"SelfDestroy", [](Object& object) { object.Add<SelfDestroy>().time = 1; }, Exists, 1.1, 0},
};

class MotionTest : public EngineTest, public testing::WithParamInterface<Case> {
protected:
    Ref<Object> Begin() {
        GameTestSetting::IDRestaurant = kBurgerRestaurant;
        const auto build = [](Object& object) {
            // An empty fill leaves the Ring row, which expects 1, something to do.
            object.Add<Image>().fillAmount = 0;
            GetParam().build(object);
        };
        Object& object = engine::Instantiate(build, canvas());
        // The effect gets a frame to start up before the trigger calls into it.
        Frame();
        GetParam().trigger(object);
        return object;
    }
};

TEST_P(MotionTest, RunsOnItsOwnClock) {
    const Case& effect = GetParam();
    // Stopped before the object is built, so that an effect on game time has not moved when its
    // start is measured.
    engine::Time::SetScale(0);
    const Ref<Object> object = Begin();
    const float atStart = effect.measure(object);
    // Without this, a row whose value already matched at the start would pass with an effect that
    // does nothing.
    ASSERT_GT(std::abs(atStart - effect.expected), 0.01f);
    // An effect on real time is already under way, so it skips the standstill check and its
    // seconds start counting at once.
    if (!effect.onRealTime) {
        Wait(2);
        EXPECT_EQ(effect.measure(object), atStart);
        engine::Time::SetScale(1);
    }
    Wait(effect.seconds);
    EXPECT_NEAR(effect.measure(object), effect.expected, 0.005);
}

// The row called Ring, for example, runs as Effects/MotionTest.RunsOnItsOwnClock/Ring.
INSTANTIATE_TEST_SUITE_P(Effects, MotionTest, testing::ValuesIn(kCases),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace dunelark
