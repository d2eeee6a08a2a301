#include "engine/time/time.h"

#include <algorithm>

namespace engine::Time {

namespace {

float timeScale = 1;
float delta = 0, unscaledDelta = 0;
double now = 0, unscaledNow = 0;
long frameCount = 0;

}  // namespace

float Delta() {
    return delta;
}
float UnscaledDelta() {
    return unscaledDelta;
}
double Now() {
    return now;
}
double UnscaledNow() {
    return unscaledNow;
}
long FrameCount() {
    return frameCount;
}
float Scale() {
    return timeScale;
}
void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

void Advance(float realSeconds) {
    unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = unscaledDelta * timeScale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;
}

}  // namespace engine::Time
