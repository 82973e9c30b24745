#pragma once
// A curve through key frames with tangents, evaluated by cubic Hermite segments; before the first
// key and after the last it holds their values. Templates give curves as lists of keys.
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/time/Keyframe.h"

namespace engine {

class AnimationCurve {
    DESCRIBED(AnimationCurve)
public:
    std::vector<Keyframe> keys;  // in time order

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }
    // Adds a key in time order; returns its index.
    int AddKey(float time, float value);

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace engine

DESCRIBE_SHARED(engine::AnimationCurve, keys, Evaluate, length, AddKey)
