#pragma once
// One key of an AnimationCurve: a value at a time, with the slopes on either side.
#include "engine/reflect/Describe.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) arriving at and leaving the key; an infinite one holds the value
    // of the key before until the next key.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

}  // namespace engine

DESCRIBE(engine::Keyframe, time, value, inTangent, outTangent)
