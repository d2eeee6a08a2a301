/*
 * Moves rewards to the goal bar and credits them. DestroyObject and StarEffect fly from Start and
 * land in their own scaleTopbar, which hands the coins to LandCoins, so target, amount and path or
 * time have to be set before Start runs. A tapped coin credits its bonus at once and leaves a star
 * to fly on.
 */
#include "customers/reward_flights.h"

#include "core/counts.h"
#include "core/game_test_setting.h"
#include "effects/dishes_effect.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level/top_bar.h"

namespace dunelark {

using engine::Ease;
namespace tween = engine::tween;

void LandCoins(int coins, const Ref<Object>& target) {
    // The coins count even without a bar or a target; each of those skips only its own part.
    GameTestSetting::Current_Coins = AddToMeasure(GameTestSetting::Current_Coins, coins);
    if (TopBar::instance) TopBar::instance->updateProgressCoin();
    if (target) PulseGoalIcon(*target);
}

void GoalIconFollower::Start() {
    // Follows at once, and again whenever the window's new shape moves the icon.
    object().Add<engine::ScreenLayout>([this] { Follow(); });
}

void GoalIconFollower::Follow() {
    if (TopBar::instance) object().SetCanvasPosition(TopBar::instance->iconCoins->object().CanvasPosition());
}

void DestroyObject::Initialize(Object& parent, Vec2 localPosition, Vec2 localScale) {
    object().SetParent(parent, true);
    // Position and scale are local to the new parent, so the parent is set first.
    object().SetLocalPosition(localPosition);
    object().scale = localScale;
}

void DestroyObject::Start() {
    tween::FollowPath(this, engine::NamedPath::Find(path), 1).Eased(Ease::InCirc).OnComplete(this, [this] {
        scaleTopbar();
    });
}

void DestroyObject::scaleTopbar() {
    LandCoins(Coins, _target);
    object().Destroy();
}

void StarEffect::Start() {
    const Vec2 goal = _target->WorldPosition();
    // The parent travels straight to the goal while this object swings sideways inside it.
    tween::MoveWorld(object().Parent(), goal, time).Linear().OnComplete(this, [this] { scaleTopbar(); });

    // A goal to the right swings it 2.3 world units left, any other goal 2 to the right. With a
    // time of 1, the swing out takes 0.25 and the return 0.75, so it ends with the parent's
    // flight.
    const float swing = (goal.x > object().WorldPosition().x ? -2.3f : 2) * engine::kCanvasUnitsPerWorldUnit;
    tween::MoveLocalX(this, object().LocalPosition().x + swing, time / 4).Eased(Ease::InOutQuart);
    tween::MoveLocalX(this, 0, 3 * time / 4).Eased(Ease::InCubic).Delayed(time / 4);
}

void StarEffect::scaleTopbar() {
    LandCoins(Coins, _target);
    SetActive(false);
}

void CoinEffects::DestroyConis() {
    tween::FollowPath(this, engine::NamedPath::Find("movecoins"), 1).Eased(Ease::OutQuad);
    // Delay and duration add up to the path's 1, so both tweens end together.
    tween::MoveLocalX(this, 0, 0.75f).Eased(Ease::InCubic).Delayed(0.25f);
}

void CoinsEffect::DestroyCoins() {
    Object& star = engine::Instantiate(StarEffect, engine::Scenes::Root(), "star").Scaled(1);
    star.SetWorldPosition(object().WorldPosition());
    // The component sits on the first child because it moves its parent, the root. The member
    // StarEffect hides the class name here, hence the qualifier.
    star.Children().front()->Get<dunelark::StarEffect>()->_target = Topbar;
    AddCoinTopbar();
    SetActive(false);
    CancelInvoke();
}

void CoinsEffect::AddCoinTopbar() const {
    constexpr int kLastTypeWithBonus = 15;
    // Types 1 to 15 pay the bonus; 0 and 16 pay nothing. The icon isn't pulsed here, as the star
    // does that when it lands.
    if (GameTestSetting::Type_Level < 1 || GameTestSetting::Type_Level > kLastTypeWithBonus) return;
    LandCoins(bonus, nullptr);
}

}  // namespace dunelark
