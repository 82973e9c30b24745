/*
 * Evaluates key-framed curves and builds the common shapes. Evaluate finds keys by binary search,
 * so they must stay sorted by time; AddKey keeps that order, while the factories take their two
 * keys in the order given.
 */
#include "engine/graphics/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key later than t. The two returns above ensure that it exists and has a key
    // before it.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Hermite weights; tangents are slopes per unit of time, hence the factor dt. EaseInOut(0, 0,
    // 1, 10) at 0.25 gives h01 = 0.15625, so 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

void AnimationCurve::AddKey(float time, float value) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float x, const Keyframe& k) { return x < k.time; });
    keys.insert(it, Keyframe{time, value, 0, 0});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return {{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {{{t0, v0, 0, 0}, {t1, v1, 0, 0}}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return {{{t0, v, 0, 0}, {t1, v, 0, 0}}};
}

}  // namespace engine
