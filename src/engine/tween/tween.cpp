#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/tween/tween_state.h"

namespace engine {

namespace {

std::vector<std::shared_ptr<TweenState>> running;

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = handle.lock()) change(*state);
    return Tween(handle);
}

void AddStep(TweenState& sequence, float start, const std::shared_ptr<TweenState>& step) {
    if (!step) return;
    step->inSequence = true;
    sequence.steps.push_back({start, step});
    sequence.duration = std::max(sequence.duration, start + step->Length());
}

bool RunsOn(const TweenState& state, const Object& object) {
    return !state.over && !state.inSequence && state.target.Get() == &object;
}

}  // namespace

float TweenState::Length() const {
    return delay + duration * static_cast<float>(std::max(rounds, 1));
}

void TweenState::Seek(double time) {
    if (IsOver() || time + Time::kTolerance < delay) return;
    if (!std::exchange(begun, true) && begin) begin();

    const bool ends = duration <= 0 || (rounds != Tween::kForever && time + Time::kTolerance >= Length());
    const double played = std::max(time - delay, 0.0);
    const long toRound = ends ? std::max(rounds - 1, 0) : static_cast<long>(played / duration);
    const double intoRound = ends ? duration : played - static_cast<double>(toRound) * duration;
    if (apply) {
        const float share = ends ? 1 : static_cast<float>(intoRound / duration);
        apply(Evaluate(ease, yoyo && toRound % 2 == 1 ? 1 - share : share));
    }
    SeekSteps(toRound, intoRound);

    if (!ends || over) return;
    over = true;
    if (completionOwner) Faults::Guard(onComplete);
}

void TweenState::SeekSteps(long toRound, double time) {
    const auto playUpTo = [this](double moment) {
        for (std::size_t i = 0; i < steps.size() && !over; ++i) steps[i].tween->Seek(moment - steps[i].start);
    };
    for (; round < toRound; ++round) {
        playUpTo(duration);
        for (const Step& step : steps) step.tween->Rewind();
    }
    playUpTo(time);
}

void TweenState::Rewind() {
    begun = over = false;
    round = 0;
    for (const Step& step : steps) step.tween->Rewind();
}

Tween StartTween(Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    state->firstFrame = Time::FrameCount();
    running.push_back(state);
    return Tween(state);
}

Tween Tween::Eased(Ease ease) {
    return Changed(state_, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Delayed(float seconds) {
    return Changed(state_, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::Unscaled(bool unscaled) {
    return Changed(state_, [&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::Repeat(int times) {
    return Changed(state_, [&](TweenState& state) { state.rounds = times; });
}

Tween Tween::Yoyo(int times) {
    return Changed(state_, [](TweenState& state) { state.yoyo = true; }).Repeat(times);
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) {
    return Changed(state_, [&](TweenState& state) {
        state.completionOwner = callback ? std::move(owner) : Owner{};
        state.onComplete = std::move(callback);
    });
}

Tween Tween::Then(Tween step) {
    return Changed(state_, [&](TweenState& state) { AddStep(state, state.duration, step.state_.lock()); });
}

Tween Tween::With(Tween step) {
    return Changed(state_, [&](TweenState& state) {
        AddStep(state, state.steps.empty() ? 0 : state.steps.back().start, step.state_.lock());
    });
}

Tween Tween::ThenWait(float seconds) {
    return Changed(state_, [&](TweenState& state) { state.duration += seconds; });
}

Tween Tween::ThenCall(std::function<void()> callback) {
    return Changed(state_, [&](TweenState& state) { Then(tween::DelayedCall(state.target, 0, std::move(callback))); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->IsOver();
}

void Tween::Kill(bool complete) {
    Changed(state_, [&](TweenState& state) {
        if (complete && state.rounds != kForever) state.Seek(state.Length());
        state.over = true;
    });
}

namespace tween {

void KillAll(ObjectArg target, bool complete) {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (RunsOn(*running[i], *target)) Tween(running[i]).Kill(complete);
    }
}

bool IsTweening(ObjectArg target) {
    return std::ranges::any_of(running, [&](const auto& state) { return RunsOn(*state, *target); });
}

// Oldest first, so that of two tweens on one property the later wins.
void AdvanceAll() {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& state = *running[i];
        if (state.inSequence) continue;
        if (state.firstFrame != Time::FrameCount())
            state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            state.Seek(state.elapsed);
        } catch (...) {
            Faults::ReportCurrentException();
            state.over = true;
        }
    }
    std::erase_if(running, [](const auto& state) { return state->inSequence || state->IsOver(); });
}

void DropAll() {
    running.clear();
}

}  // namespace tween
}  // namespace engine
