#pragma once
// The easing curves of tweens: each maps the linear progress 0..1 of a tween to the eased progress.

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress at linear progress t (0 at the start, 1 at the end). Back and elastic
// overshoot outside 0..1 between the ends; every curve gives 0 at t = 0 and 1 at t = 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
