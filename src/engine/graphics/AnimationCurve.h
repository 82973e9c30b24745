#pragma once
// A curve of key frames with tangents, evaluated by cubic Hermite interpolation and held at its
// ends. Spins, particle sizes and the game's speed curves use it.
#include <vector>

#include "engine/reflect/Describe.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

struct AnimationCurve {
    std::vector<Keyframe> keys;

    // The value at `time`; the first or last key's value outside the keys, 0 with no keys. An
    // infinite tangent holds the left key's value up to the next key (a step).
    float Evaluate(float time) const;
    int length() const { return int(keys.size()); }
    void AddKey(float time, float value);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
};

}  // namespace engine

DESCRIBE(engine::Keyframe, time, value, inTangent, outTangent)
DESCRIBE(engine::AnimationCurve, keys, Evaluate, length, AddKey)
