#include "kitchen/character_object.h"

#include "core/dishes.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "engine/animation/rig.h"
#include "engine/prefs/prefs.h"
#include "kitchen/map.h"
#include "kitchen/tap_queue.h"

namespace dunelark {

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
    // The lesson on the holding counter begins with a burger that nobody wants yet.
    if (GameTestSetting::Num_Levels == 3 && !engine::Prefs::HasKey(keys::Tutorial(3))) {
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
    walk_ = engine::tween::Move(this, WalkData, SpeedChar - deltaSpeed).Linear().OnComplete(this, [this] {
        if (!IsActive()) return;
        IsMoving = false;
        indexPos = -1;
        CheckTargetAction();
    });
}

void CharacterObject::CheckTargetAction() {
    const std::optional<TapQueue::Tap> head = TapQueue::Head();
    if (!head || MoveTarget != Target::PAYMENT) return;
    if (const StationAction* action = CurrentKitchen().Action(head->kind)) {
        // Whatever goes wrong at one station must not leave its tap blocking the queue.
        engine::Faults::Guard([&] { Perform(*action); });
    }
    StateIdleAnimation();
    StateCharDone();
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
