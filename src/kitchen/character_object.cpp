#include "kitchen/character_object.h"

#include "core/dishes.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "engine/animation/rig.h"
#include "engine/prefs/prefs.h"
#include "kitchen/map.h"
#include "kitchen/tap_queue.h"

namespace dunelark {
namespace {

// The lesson on the holding counter begins with a burger that nobody wants yet.
constexpr int kCounterLessonLevel = 3;

}  // namespace

void CharacterObject::OnEnable() {
    const KitchenRules& kitchen = CurrentKitchen();
    Instance = this;
    hands_.fill(kitchen.EmptyHand());
    indexPos = -1;
    IndexPos = 0;
    currentPos = kitchen.startNode;
    object().position = Map::Instance()->LstNodePostion.at(currentPos);
    SetLayer("CharInBar");
    GameTestSetting::isSpeedBoost = false;
    SetAnim();
}

void CharacterObject::Start() {
    deltaSpeed = GameTestData::OnGetDeltaSpeed();
    if (GameTestSetting::Num_Levels == kCounterLessonLevel &&
        !engine::Prefs::HasKey(keys::Tutorial(kCounterLessonLevel))) {
        Hold(Hand::Left, {BurgerDish::kBurger, TypeFood::BURGER, mark::kSecond});
    }
    StateIdleAnimation();
    SetSkin();
}

void CharacterObject::OnDisable() {
    if (Instance == this) Instance = {};
}

void CharacterObject::MoveCharacter() {
    IsMoving = true;
    if (CurrentKitchen().HasRoutes()) return SetOutOnRoute();
    ActionMove();
    if (dir == Side::None || dir == pre_dir) {
        IsMoving = false;
        CheckTargetAction();
        return;
    }
    pre_dir = dir;
    TurnToWalk();
    StartActionMoveCharacter();
}

// A tap that belongs to neither side is dealt with where she stands.
void CharacterObject::ActionMove() {
    const std::optional<TapQueue::Tap> head = TapQueue::Head();
    const StationAction* action = head ? CurrentKitchen().Action(head->kind) : nullptr;
    if (!action || action->side == Side::None) return;
    dir = action->side;
    WalkData = dir == Side::Left ? leftPos : rightPos;
}

void CharacterObject::StartActionMoveCharacter() {
    if (GameTestSetting::isOnPause || isPauseMC) return OnPauseAnimation();
    walk_.Kill();
    walk_ = engine::tween::Move(this, WalkData, WalkSeconds()).Linear().OnComplete(this, [this] {
        if (IsActive()) CurrentKitchen().HasRoutes() ? FollowRoute() : Arrive();
    });
}

// On a route she keeps the pace at which she would cross between the two spots.
float CharacterObject::WalkSeconds() const {
    const float crossing = SpeedChar - deltaSpeed;
    if (!CurrentKitchen().HasRoutes()) return crossing;
    return crossing * engine::Distance(object().position, WalkData) / engine::Distance(leftPos, rightPos);
}

void CharacterObject::Arrive() {
    IsMoving = false;
    indexPos = -1;
    CheckTargetAction();
}

void CharacterObject::CheckTargetAction() {
    const std::optional<TapQueue::Tap> head = TapQueue::Head();
    if (!head || MoveTarget != Target::PAYMENT) return;
    const StationAction* action = CurrentKitchen().Action(head->kind);
    CurrentKitchen().HasRoutes() ? ActInZone(action) : Act(action);
    StateCharDone();
}

// She reaches only the stations of the zone in which her route ends.
void CharacterObject::ActInZone(const StationAction* action) {
    const Zone* zone = LstPositionMove.empty() ? nullptr : CurrentKitchen().ZoneAt(LstPositionMove.back());
    if (!zone) return;
    IndexPos = zone->number;
    Act(action && action->zone == zone->number ? action : nullptr);
}

void CharacterObject::Act(const StationAction* action) {
    // Whatever goes wrong at one station must not leave its tap blocking the queue.
    if (action) engine::Faults::Guard([&] { Perform(*action); });
    StateIdleAnimation();
}

void CharacterObject::StateCharDone() {
    TapQueue::DropHead();
    const std::optional<TapQueue::Tap> next = TapQueue::Head();
    if (!next) return;
    MoveTarget = Target::PAYMENT;
    CurrentIndexTouch = next->index;
    MoveCharacter();
}

void CharacterObject::StandOnLeftSpot() {
    object().position = WalkData = leftPos;
    dir = pre_dir = Side::Left;
    Face(Side::Left);
    StateIdleAnimation();
}

// Only her legs stop: a walk under way goes on, and she acts when she arrives.
void CharacterObject::OnPauseAnimation() {
    if (IsMoving) armature->timeScale = 0;
}

void CharacterObject::UnPauseAnimation() {
    isPauseMC = false;
    armature->timeScale = 1;
    if (IsMoving) StartActionMoveCharacter();
}

void CharacterObject::OnPauseEndTime() {
    isPauseMC = true;
    OnPauseAnimation();
}

}  // namespace dunelark
