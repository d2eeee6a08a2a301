/*
 * Handles taps on seats, which either seat the picked customer or call the chef.
 * TakePickedCustomer claims the seat and starts the customer's walk, while CallChefToSeat queues a
 * visit and does nothing as long as a customer is picked. Both read the current level's selection,
 * so a level has to be running.
 */
#include "customers/seat.h"

#include "core/audio_manage.h"
#include "customers/customer_object.h"
#include "effects/scale_chain.h"
#include "engine/particles/particle_system.h"
#include "kitchen/station.h"
#include "kitchen/tap_queue.h"
#include "level/level_controller.h"

namespace dunelark {
namespace {

// A second tap on the same seat queues nothing.
void CallChefToSeat(int index, TapKind place) {
    const LevelController& level = *LevelController::Current();
    if (level.IsSelectedCustomer) return;
    AudioManage::PlayButtonClick();
    // The click sounds even when the place equals the level's TypePos and nothing is queued.
    if (place != level.TypePos) TapQueue::Add(index, place);
}

}  // namespace

void SquashFurniture(Object& furniture) {
    SquashAndStretch(furniture, Vec2{1}, engine::Ease::Linear);
}

void Seat::TakePickedCustomer(int index) {
    LevelController& level = *LevelController::Current();
    // With nobody picked, a free seat ignores the tap, but a taken one still goes on to the next
    // test.
    if (!IsLock && !level.IsSelectedCustomer) return;
    // A taken seat, or a customer who is still walking, drops the pick instead of seating anyone.
    if (IsLock || level.ObjCustomerCurrentSelect->IsMoving) {
        level.IsSelectedCustomer = false;
        Station::CheckAnimAllCus();
        return;
    }
    IsLock = true;
    ObjCustomerCurrent = level.ObjCustomerCurrentSelect;
    AudioManage::PlayButtonClick();
    level.MoveCustomer(index, Target::TAKEACHAIR);
}

void ChairObject::StartMoveCustomer(int index) {
    // Tested before TakePickedCustomer can set IsLock, so the tap that takes the chair still
    // squashes it. A tap through a table skips the squash, and the flag lasts for that one tap.
    if (!isTableClick && !IsLock) OnPlayEffect();
    TakePickedCustomer(index);
    isTableClick = false;
}

void ChairObject::StartMoveCharacter(int index) {
    CallChefToSeat(index, TypePos);
}

void CharItemClick::StartMoveCustomer(int index) {
    // The effect follows whether or not the seat accepted the customer.
    TakePickedCustomer(index);
    ShowTapEffect();
}

void CharItemClick::StartMoveCharacter(int index) {
    ShowTapEffect();
    CallChefToSeat(index, TypePos);
}

void CharItemClick::InitException() {
    engine::Instantiate(ObjException, object(), "marker").Scaled(1).SetLocalPosition({0, 120});
}

void CharItemClick::ShowTapEffect() {
    Object& effect = engine::Instantiate(clickEffectPrefab, object(), "tap-effect").Scaled(1);
    effect.SetLocalPosition({0, 0});
    engine::ParticleSystem& particles = *effect.Get<engine::ParticleSystem>();
    particles.emissionEnabled = true;
    particles.Play();
}

}  // namespace dunelark
