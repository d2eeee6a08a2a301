/*
 * Builds the banner that announces a level's goal, with a mascot beside it, and hands its parts to
 * UIGoal. The banner hangs from a hook that Swing rocks, and UIGoal holds both so that it can move
 * the one and start the other. Everything begins hidden or out of view, at the away positions that
 * UIGoal defines.
 */
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/time/time.h"
#include "level/ui_goal.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"

namespace dunelark {
namespace {

// The sign swings on its ropes and comes to rest.
class Swing : public engine::Component {
protected:
    void Update() override {
        age_ += engine::Time::Delta();
        // A swing takes about 1.05 seconds and dies away: the reach is 1.4 degrees at first, about
        // 0.35 after one second and 0.02 after three.
        object().rotation = 1.4f * std::sin(age_ * 6) * std::exp(-age_ * 1.4f);
    }

private:
    float age_ = 0;
};

struct GoalRow {
    engine::Image& icon;
    engine::Text& words;
};

GoalRow AddRow(Object& sign, float y, std::string term) {
    kit::Box(sign, "ui/well", {0, y}, {540, 76});
    return {kit::Icon(sign, {}, {-226, y + 2}, 68),
            kit::Label(sign, std::move(term), {34, y}, {430, 64}, kit::kBody.Sized(28))};
}

}  // namespace

UIGoal& AddGoalBanner(Object& parent) {
    constexpr float kRopeLength = 480;
    // Lowered so that the banner comes to rest just above the chef's head.
    Object& root = kit::Group(parent, "goal-banner", {0, 84 - UIGoal::kBannerRestY}).Hidden();
    UIGoal& goal = root.Add<UIGoal>();

    goal.imgBG = kit::Group(root, "banner", {0, UIGoal::kBannerAwayY});
    // The hook sits 480 above the banner's centre and the sign 480 below the hook. The sign
    // therefore stays centred but turns about the top of its ropes. Both offsets must change
    // together.
    Object& hook = kit::Group(*goal.imgBG, "hook", {0, kRopeLength});
    goal._anim = hook.Add<Swing>();
    // The age does not grow while the component is off, so the swing begins at full strength when
    // it is enabled.
    goal._anim->SetEnabled(false);
    Object& sign = kit::Group(hook, "sign", {0, -kRopeLength}).Sized({640, 386}).Scaled(0.9f);
    for (const float x : {-126.0f, 126.0f}) kit::Picture(sign, "level/rope", {x, 378});
    kit::Box(sign, "ui/panel", {0, 0}, sign.size);
    kit::Ribbon(sign, "goal.title");

    const kit::CounterParts budget = kit::Counter(sign, "budget", "Topbar/ic-cus", {6, 92}, 210);
    goal.iconType = budget.icon;
    goal.txtCusNum = budget.value;
    const GoalRow measure = AddRow(sign, 14, "");
    goal.imgType = measure.icon;
    goal.txtIsFinish = measure.words;
    const GoalRow condition = AddRow(sign, -72, "goal.no-condition");
    goal.imgCondition = condition.icon;
    goal.txtCondition = condition.words;
    // Takes the place of the condition's icon on a level that has none.
    kit::Icon(sign, "fx/heart", condition.icon.object().position, 44);
    // The heart was added after the icon and would cover it; now a visible icon hides the heart.
    condition.icon.object().MoveToFront();

    goal.MascotMC = kit::Group(root, "mascot", {UIGoal::kMascotAwayX, UIGoal::kMascotTabletY});
    kit::Icon(*goal.MascotMC, "ui/glow", {0, 240}, 300);
    kit::Figure(*goal.MascotMC, "lark", "fly", {10, 176}, 2.5f).object().scale.x *= -1;
    return goal;
}

}  // namespace dunelark
