#pragma once
// Chance as an input: game code draws every random number here, so that a seed (the command
// line's --seed, a test's InitState) gives the same game every time.
#include <cstdint>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"

namespace engine {

class Random {
    DESCRIBED(Random)
public:
    static void InitState(uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    static float value();
    // A point of the unit disc, evenly spread over its area.
    static Vec2 InsideUnitCircle();

    // The two Range forms under names of their own, for scripts.
    static int RangeInt(int minInclusive, int maxExclusive) { return Range(minInclusive, maxExclusive); }
    static float RangeFloat(float minInclusive, float maxInclusive) { return Range(minInclusive, maxInclusive); }
};

}  // namespace engine

DESCRIBE_SHARED(engine::Random, InitState, RangeInt, RangeFloat, value, InsideUnitCircle)
