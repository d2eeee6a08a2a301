#include "effects/scale_chain.h"

namespace dunelark {

namespace tween = engine::tween;

engine::Tween ScaleChain(engine::ObjectArg target, std::initializer_list<ScaleStep> steps) {
    engine::Tween chain = tween::Sequence(target);
    for (const ScaleStep& step : steps) chain.Then(tween::Scale(target, step.to, step.seconds).Eased(step.ease));
    return chain;
}

engine::Tween Bounce(engine::ObjectArg target, std::initializer_list<Vec2> scales) {
    constexpr float kStepSeconds = 0.1f;
    engine::Tween chain = tween::Sequence(target);
    for (Vec2 scale : scales) chain.Then(tween::Scale(target, scale, kStepSeconds).Linear());
    return chain;
}

}  // namespace dunelark
