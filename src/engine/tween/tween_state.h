#pragma once

#include "engine/tween/tween.h"

namespace engine {

// What a Tween is a handle on. A plain tween has `apply`; a sequence has `steps`.
struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Object> target;
    float duration = 0;
    std::function<void()> begin;       // takes the starting value
    std::function<void(float)> apply;  // is given the eased share of the way
    std::vector<Step> steps;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int rounds = 1;
    bool yoyo = false, unscaled = false;
    Owner completionOwner;
    std::function<void()> onComplete;

    long firstFrame = 0;
    double elapsed = 0;
    long round = 0;
    bool begun = false, over = false, inSequence = false;

    bool IsOver() const { return over || !target; }
    float Length() const;
    void Seek(double time);

private:
    void SeekSteps(long toRound, double time);
    void Rewind();
};

// Sets a new tween running.
Tween StartTween(Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

}  // namespace engine
