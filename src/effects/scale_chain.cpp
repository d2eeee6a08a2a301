/*
 * Strings scale tweens into one sequence and returns it, so the caller can append to it, wait for
 * its end or kill it.
 */
#include "effects/scale_chain.h"

namespace dunelark {

namespace tween = engine::tween;

engine::Tween ScaleChain(engine::ObjectArg target, std::initializer_list<ScaleStep> steps) {
    engine::Tween chain = tween::Sequence(target);
    for (const ScaleStep& step : steps) chain.Then(tween::Scale(target, step.to, step.seconds).Eased(step.ease));
    return chain;
}

engine::Tween Bounce(engine::ObjectArg target, std::initializer_list<Vec2> scales) {
    engine::Tween chain = tween::Sequence(target);
    // The object stays at the last scale given, so that one must be its resting size.
    for (Vec2 scale : scales) chain.Then(tween::Scale(target, scale, kBounceStepSeconds).Linear());
    return chain;
}

engine::Tween SquashAndStretch(engine::ObjectArg target, Vec2 rest, engine::Ease ease) {
    // Shapes are relative to `rest`: at 0.9 the squash is 0.99 by 0.855, and the final {1, 1}
    // lands on 0.9 itself.
    const auto step = [&](Vec2 shape) { return ScaleStep{rest * shape, kBounceStepSeconds, ease}; };
    constexpr Vec2 kSquashed{1.1f, 0.95f}, kStretched{1, 1.2f};
    return ScaleChain(target, {step(kSquashed), step(kStretched), step(kSquashed), step({1, 1})});
}

}  // namespace dunelark
