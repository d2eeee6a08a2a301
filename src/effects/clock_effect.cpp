/*
 * Pulses a dial around its resting scale with tweens on the component, which StopEffect kills
 * together.
 */
#include "effects/clock_effect.h"

#include "effects/scale_chain.h"

namespace dunelark {

namespace {

constexpr Vec2 kResting{0.6f}, kSwollen{0.65f};
constexpr auto kLinear = engine::Ease::Linear;

}  // namespace

void ClockEffect::OnPlayEffect1() {
    object().Scaled(0);
    Bounce(this, {kSwollen, kResting});
}

void ClockEffect::OnPlayEffect2() {
    ScaleChain(this, {{Vec2{0.1f}, 0.08f, kLinear}, {kSwollen, 0.15f, kLinear}, {kResting, 0.15f, kLinear}});
}

void ClockEffect::OnPlayEffect3() {
    Bounce(this, {kSwollen, Vec2{0.55f}}).OnComplete(this, [this] {
        // Each finished bounce starts the next one, until the object is found inactive at the end
        // of a bounce.
        if (IsActiveSelf()) OnPlayEffect3();
    });
}

void ClockEffect::StopEffect() {
    engine::tween::KillAll(this);
}

}  // namespace dunelark
