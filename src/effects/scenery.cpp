/*
 * Moves background figures by tweens, timers and random draws. Butterflies and passers-by hide
 * themselves at the end of their way. A passer-by is started by being activated, which ManageAI
 * does after a random wait, and the car schedules its own next drive.
 */
#include "effects/scenery.h"

#include <cmath>

#include "core/game_test_setting.h"
#include "engine/animation/rig.h"
#include "engine/random.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "kitchen/manage_food.h"
#include "level/ui_game_play_handle.h"

namespace dunelark {

namespace tween = engine::tween;
namespace Random = engine::Random;

void ButterflyEffect::Start() {
    if (ID == 1) return Fly("Fly1");
    StartRoutine(Play2());
}

engine::Routine ButterflyEffect::Play2() {
    co_await engine::Seconds(30);
    // Tested after the wait, since the level may have come or gone in those 30 seconds.
    if (UIGamePlayHandle::Instance) Fly("Fly2");
}

void ButterflyEffect::Fly(std::string_view path) {
    tween::FollowPath(this, engine::NamedPath::Find(path), 15).Linear().OnComplete(this, [this] { SetActive(false); });
}

void ManageAI::Update() {
    time_ += engine::Time::Delta();
    // The clock runs on while no customers are due, so a passer-by may set off as soon as the
    // count is above zero again.
    if (GameTestSetting::CUS_NUM <= 0 || time_ < timeInit_) return;
    Release();
    time_ = 0;
}

void ManageAI::Release() {
    // Needs at least one entry, for the checked access fails on an empty list. Drawing one that is
    // still walking starts nobody new.
    LstCus.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(LstCus.size()))))->SetActive(true);
    timeInit_ = static_cast<float>(Random::Range(10, 15));
}

void CusAI::OnEnable() {
    const bool forwards = Random::Range(0, 2) == 0;
    // Sets only the sign, so the figure faces its way and keeps its width whatever the last
    // crossing left.
    object().scale.x = std::copysign(object().scale.x, forwards ? 1.0f : -1.0f);
    object().SetWorldPosition((forwards ? targetBegin : targetEnd)->WorldPosition());
    const auto timeWalk = static_cast<float>(Random::Range(15, 20));
    tween::MoveWorld(this, (forwards ? targetEnd : targetBegin)->WorldPosition(), timeWalk)
        .Linear()
        .Delayed(0.5f)
        .OnComplete(this, [this] { SetActive(false); });
}

void Careffect::OnEnable() {
    _Objskeleton->Reinitialize();
    RtfCar->Scaled(_scaleBegin);
    MoveCar();
}

void Careffect::MoveCar() {
    constexpr float kDriveSeconds = 3, kPauseSeconds = 10;
    // The upper end is left out of the draw, as for the list index above: car-1 to car-3.
    _Objskeleton->Play(fmt::format("car-{}", Random::Range(1, 4)), engine::Rig::Repeat::Loop);
    tween::Scale(RtfCar, _scaleEnd, kDriveSeconds);
    tween::Move(RtfCar, endPoint, kDriveSeconds).Linear().OnComplete(this, [this] {
        // Without a ManageFood the car stays at endPoint, and no further drive is scheduled.
        if (!ManageFood::Instance) return;
        // Put back before the pause, so the car waits at its start in full size; a round takes 3 +
        // 10 = 13 s.
        RtfCar->At(startPonit).Scaled(_scaleBegin);
        Invoke("MoveCar", kPauseSeconds, [this] { MoveCar(); });
    });
}

}  // namespace dunelark
