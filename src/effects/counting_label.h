#pragma once

#include "engine/fwd.h"

namespace dunelark {

// A label that counts to a number in steps.
class CountingLabel : public engine::Component {
public:
    Ref<engine::Text> lbCount;  // the text on its own object, unless the scene binds another
    float stepTime = 0.1f;

    void SetValue(int value);
    // Takes over from a count that is still running.
    void CountTo(int target, float timeCount, std::function<void()> onCountFinish = {});

private:
    engine::Routine Count(bool isGrow, float totalCountTime, std::function<void()> onCountFinish);
    void Show();

    int targetValue_ = 0;
    float countValue_ = 0;
};

}  // namespace dunelark
