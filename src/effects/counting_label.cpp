/*
 * Steps a number on a text toward a target inside a routine, redrawing after each step. The float
 * count stays in the component, so a new count goes on from the number on show.
 */
#include "effects/counting_label.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace dunelark {

void CountingLabel::SetValue(int value) {
    targetValue_ = value;
    countValue_ = static_cast<float>(value);
    Show();
}

void CountingLabel::CountTo(int target, float timeCount, std::function<void()> onCountFinish) {
    const bool isGrow = std::exchange(targetValue_, target) < target;
    StopAllRoutines();
    // The floor of 0.1 s keeps Count from dividing by a zero duration.
    StartRoutine(Count(isGrow, std::max(timeCount, 0.1f), std::move(onCountFinish)));
}

engine::Routine CountingLabel::Count(bool isGrow, float totalCountTime, std::function<void()> onCountFinish) {
    const auto target = static_cast<float>(targetValue_);
    // With the default stepTime, 0 to 50 in 1 s makes 10 steps of 5.
    const float step = (target - countValue_) / (totalCountTime / stepTime);
    float countTime = 0;
    for (bool finished = false; !finished; Show()) {
        co_await engine::Seconds(stepTime);
        countValue_ += step;
        countTime += stepTime;
        // Value or time ends the count, whichever comes first; the tolerance absorbs the rounding
        // of the summed steps.
        finished = (isGrow ? countValue_ >= target : countValue_ <= target) ||
                   countTime + engine::Time::kTolerance >= totalCountTime;
        if (finished) countValue_ = target;
    }
    // The loop's Show has already run, so the exact target is on the label by now.
    if (onCountFinish) onCountFinish();
}

void CountingLabel::Show() {
    if (!lbCount) lbCount = Get<engine::Text>();
    lbCount->SetNumber(static_cast<long>(countValue_));
}

}  // namespace dunelark
