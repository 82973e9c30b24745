/*
 * Evaluates a curve by finding the two keys around a time and blending their values and tangents.
 * The search relies on keys being in time order, which AddKey preserves.
 */
#include "engine/time/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float span = timeEnd - timeStart;
    // Two equal times would divide by zero; the slope is then 0.
    float slope = span != 0 ? (valueEnd - valueStart) / span : 0;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns leave a time strictly between first and last key, so next has a neighbour
    // before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite tangent makes a step: the earlier value holds until the next key.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time, hence the factor span. Linear(0, 0, 2, 10) at 1 gives 1.25 +
    // 5 - 1.25 = 5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(float time, float value) {
    // A key at an existing time goes after the one there.
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    auto it = keys.insert(at, Keyframe{time, value, 0, 0});
    return static_cast<int>(it - keys.begin());
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::AnimationCurve)
