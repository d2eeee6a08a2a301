/*
 * Turns changes of state into a component's callbacks, and hands its routines and timed calls to
 * the Scheduler with the component as their owner. Object calls WakeIfDue and RefreshLifeCycle
 * when its activity changes, and SetEnabled calls the latter too.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"
#include "engine/time/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshLifeCycle();
}

void Component::WakeIfDue() {
    if (awake_ || !IsActive()) return;
    // Set before Awake runs, because Awake may change activity and lead back here.
    awake_ = true;
    Faults::Guard([this] { Awake(); });
}

// The flag flips before the callback, so an OnEnable that calls SetEnabled(false) comes back here,
// finds running_ true and gets its OnDisable. A disabled component on an active object still
// wakes, but does not run.
void Component::RefreshLifeCycle() {
    WakeIfDue();
    if (running_ == (enabled_ && IsActive())) return;
    running_ = !running_;
    if (running_) Stage::Enlist(*this);
    Faults::Guard([this] { running_ ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsActive()) return Scheduler::Start(*this, std::move(routine));
    Log::Debug("no routine starts on the inactive {}", object_->Path());
    return {};
}

void Component::StopAllRoutines() {
    Scheduler::StopRoutinesOf(*this);
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> call) {
    Scheduler::Schedule(*this, name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call) {
    Scheduler::Schedule(*this, name, delay, period, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    Scheduler::Cancel(*this, name);
}

void Component::CancelInvoke() {
    Scheduler::Cancel(*this, std::nullopt);
}

bool Component::IsInvoking(std::string_view name) const {
    return Scheduler::IsScheduled(*this, name);
}

}  // namespace engine
