#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

// A routine is only marked as stopped, and swept away later: it may be the very code that stops it.
struct RoutineState {
    Ref<Component> owner;
    Routine routine;
    bool stopped = false;
    Wait::Kind waitingFor = Wait::Kind::RealSeconds;
    double due = 0;
    long waitingSinceFrame = 0;

    bool IsOver() const { return stopped || !owner; }
    double Clock() const { return waitingFor == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow(); }
    bool IsDue(bool atEndOfFrame) const {
        if (waitingFor == Wait::Kind::EndOfFrame) return atEndOfFrame;
        return !atEndOfFrame && Time::FrameCount() > waitingSinceFrame && Clock() + Time::kTolerance >= due;
    }
};

namespace {

struct TimedCall {
    Ref<Component> owner;
    std::string name;
    double due;
    float period;
    std::function<void()> call;
    bool cancelled = false;

    bool IsOver() const { return cancelled || !owner; }
    bool BelongsTo(const Component& component) const { return !cancelled && owner.Get() == &component; }
};

std::vector<std::shared_ptr<RoutineState>> routines;
std::vector<std::unique_ptr<TimedCall>> timedCalls;

}  // namespace

void Routine::promise_type::unhandled_exception() {
    Faults::ReportCurrentException();
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineState& state = *frame.promise().state;
    state.waitingFor = kind;
    state.due = state.Clock() + seconds;
    state.waitingSinceFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(RoutineState{owner, std::move(routine)});
    state->routine.frame_.promise().state = state.get();
    routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::Resume(RoutineState& state) {
    state.routine.frame_.resume();
    if (state.routine.frame_.done()) state.stopped = true;
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (const auto& state : routines) {
        if (state->owner.Get() == &owner) state->stopped = true;
    }
}

void Scheduler::StopRoutinesOfInactiveObjects() {
    for (const auto& state : routines) {
        if (state->owner && !state->owner->IsActive()) state->stopped = true;
    }
}

void Scheduler::ResumeRoutines() {
    ResumeThoseDue(false);
}

void Scheduler::ResumeRoutinesAtEndOfFrame() {
    ResumeThoseDue(true);
    std::erase_if(routines, [](const auto& state) { return state->IsOver(); });
}

void Scheduler::ResumeThoseDue(bool atEndOfFrame) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (!state.IsOver() && state.IsDue(atEndOfFrame)) Resume(state);
    }
}

void Scheduler::Schedule(Component& owner, std::string_view name, float delay, float period,
                         std::function<void()> call) {
    timedCalls.push_back(
        std::make_unique<TimedCall>(TimedCall{owner, std::string(name), Time::Now() + delay, period, std::move(call)}));
}

void Scheduler::Cancel(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& timed : timedCalls) {
        if (timed->BelongsTo(owner) && (!name || timed->name == *name)) timed->cancelled = true;
    }
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) {
    return std::ranges::any_of(timedCalls,
                               [&](const auto& timed) { return timed->BelongsTo(owner) && timed->name == name; });
}

void Scheduler::RunTimedCalls() {
    for (std::size_t i = 0, count = timedCalls.size(); i < count; ++i) {
        TimedCall& timed = *timedCalls[i];
        if (timed.IsOver() || Time::Now() + Time::kTolerance < timed.due) continue;
        timed.due += timed.period;
        timed.cancelled = timed.period <= 0;
        Faults::Guard(timed.call);
    }
    std::erase_if(timedCalls, [](const auto& timed) { return timed->IsOver(); });
}

void Scheduler::DropAll() {
    routines.clear();
    timedCalls.clear();
}

}  // namespace engine
