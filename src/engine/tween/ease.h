#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InOutQuart,
    InOutSine,
    InCirc,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// How far along the way a tween is after the share `t` of its time.
float Evaluate(Ease ease, float t);

}  // namespace engine
