/*
 * Sets how the chef looks: her clip and its speed, the side she faces, her outfit and the places
 * of the things she holds. The clip for standing or walking depends on how many hands are busy,
 * and the hand places depend on the side she faces, so Face has to run before PlaceHands. Some
 * looks end through delayed calls, which a later look may have to cancel.
 */
#include "core/audio_manage.h"
#include "core/common.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "effects/food_effect.h"
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "kitchen/character_object.h"
#include "kitchen/control_hand_food.h"

namespace dunelark {
namespace {

constexpr float kStrideSpeed = 2;

struct HandAnchors {
    Vec2 left, right;
};

HandAnchors AnchorsFor(bool facesLeft, bool running) {
    if (!running) return facesLeft ? HandAnchors{{67, 245}, {-70, 245}} : HandAnchors{{-85.01f, 245}, {40.02f, 245}};
    return facesLeft ? HandAnchors{CurrentKitchen().leftHandRunningLeft, {-75, 245}}
                     : HandAnchors{{-60, 255}, {55, 245}};
}

std::string ClipFor(std::string_view pose, const CharacterObject& chef) {
    // The right hand is tested first because it is busy only along with the left. "walk" stays
    // "walk" with empty hands, and becomes "walk-1-hand" and then "walk-2-hands".
    return std::string(pose) + (chef.isHandRight() ? "-2-hands" : chef.isHandLeft() ? "-1-hand" : "");
}

}  // namespace

void CharacterObject::SetAnim() {
    isRunning_ = GameTestSetting::isSpeedBoost;
    SpeedChar = isRunning_ ? Common::TimeRunChar : Common::TimeWalkChar;
}

void CharacterObject::SetSkin() {
    // Outfits count from 1 and display indices from 0, so outfit 3 shows index 2.
    const int outfit = GameTestData::OnGetUseCharacter() - 1;
    engine::Log::Debug("换衣服+++");
    engine::Log::Debug("换衣服+++={}", outfit);
    for (const char* slot : {"qunzi1", "qunzi2", "qunzi3"}) armature->SetDisplayIndex(slot, outfit);
}

void CharacterObject::SetLayer(std::string_view sortingLayer) {
    Get<engine::Canvas>()->sortingLayer = sortingLayer;
}

void CharacterObject::Face(Side side) {
    // Any side but Left, None included, counts as facing right.
    isRotate = side == Side::Left;
    if (ObjBG) ObjBG->scale.x = isRotate ? -1 : 1;
}

void CharacterObject::TurnToWalk() {
    Face(dir);
    AnimationPlayOld(ClipFor(isRunning_ ? "run" : "walk", *this), kStrideSpeed);
    PlaceHands(isRunning_);
}

void CharacterObject::StateIdleAnimation() {
    AnimationPlayOld(ClipFor("idle", *this), 1);
    PlaceHands(false);
    // PoseForStep skips a step that goes the same way as the last one, so without this reset she
    // would set off again still in her idle clip.
    ResetStateMove();
}

void CharacterObject::PlaceHands(bool running) {
    const HandAnchors anchors = AnchorsFor(isRotate, running);
    for (const Hand hand : kBothHands) {
        Object& view = *(*_handFood)[hand].hand;
        view.SetLocalPosition(hand == Hand::Left ? anchors.left : anchors.right);
        // This only hides the view of an empty hand; showing a filled one is left to the code that
        // fills it.
        if (!Holding(hand).busy) view.SetActive(false);
    }
}

void CharacterObject::AnimationPlayOld(std::string_view AnimName, float speed) {
    engine::Log::Debug("AnimNameAnimNameAnimName=============={}", AnimName);
    // A clip that is already playing is not restarted, and it also keeps its old speed.
    if (armature->CurrentClip() == AnimName) return;
    armature->Play(AnimName);
    armature->timeScale = speed;
}

// She cheers where she is, and the taps that still wait are never done.
void CharacterObject::CharHappy() {
    walk_.Kill();
    IsMoving = false;
    // PlaceHands hides the views of hands that are not busy, so clearing the flags first takes
    // everything out of her hands.
    for (Held& item : hands_) item.busy = false;
    PlaceHands(false);
    // A pending StopWaiting would otherwise put the idle clip over the cheer.
    CancelInvoke("StopWaiting");
    armature->timeScale = 1;
    AnimationPlayOld("game-win", 1);
    AudioManage::PlayCharHappySound();
    LogClick->SetActive(true);
}

engine::Routine CharacterObject::CharIdle() {
    co_await engine::Seconds(3);
    // She may have picked something up during the three seconds, and the waiting clip is for empty
    // hands only.
    if (isHandLeft()) co_return;
    AnimationPlayOld("waiting", 1);
    Invoke("StopWaiting", 2.4f, [this] { StopWaiting(); });
}

void CharacterObject::StopWaiting() {
    StateIdleAnimation();
}

void CharacterObject::CharWaitSad() {
    if (!isHandLeft()) AnimationPlayOld("sad", 1);
    StartRoutine(HideChar(2.3f));
}

engine::Routine CharacterObject::HideChar(float timewaits) {
    co_await engine::Seconds(timewaits);
    SetActive(false);
}

engine::Routine CharacterObject::StopSound() {
    co_await engine::Seconds(1);
    GameTestSetting::StopAllAudio();
}

void CharacterObject::InitEffect(int id, Object& parent) {
    engine::Instantiate(LstTargetInBar.at(id), parent).At({0, 0}).Scaled(1).Get<FoodEffect>()->pathName = pathName;
}

int CharacterObject::OnGetAnimation(std::string_view animationName) {
    return animationName == "MCBack" ? 0 : 2;
}

// The clips of the first and the fifth outfit have each other's number.
std::string CharacterObject::OnGetFrontAnimationName() {
    const int outfit = GameTestData::OnGetUseCharacter();
    return fmt::format("fashion{}", outfit == 5 ? 1 : outfit == 1 ? 5 : outfit);
}

}  // namespace dunelark
