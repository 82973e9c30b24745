/*
 * Draws every number from one generator shared by the whole program. Integers go through Below and
 * floats through value(), and both advance the same state. A seed therefore repeats a run only if
 * the draws also come in the same order: one extra draw shifts all that follow.
 */
#include "engine/time/Random.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

// xoshiro128**: small, fast and the same on every platform, unlike the standard distributions.
struct Generator {
    uint32_t s[4];
    bool seeded = false;

    // k must be 1 to 31, since a shift by 32 is undefined.
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    void Seed(uint64_t seed) {
        // splitmix64 spreads any seed, 0 included, over the whole state.
        for (int i = 0; i < 4; i += 2) {
            // Two steps of the counter give two different 64-bit words, so the state cannot become
            // all zero, where xoshiro would stay stuck.
            seed += 0x9e3779b97f4a7c15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            z ^= z >> 31;
            s[i] = static_cast<uint32_t>(z);
            s[i + 1] = static_cast<uint32_t>(z >> 32);
        }
        seeded = true;
    }

    uint32_t Next() {
        // Without a seed the first draw takes one from the clock, so such runs differ.
        if (!seeded) {
            Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        }
        uint32_t result = Rotl(s[1] * 5, 7) * 9;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // Uniform in [0, bound) without bias (Lemire's method).
    uint32_t Below(uint32_t bound) {
        uint64_t m = uint64_t{Next()} * bound;
        uint32_t low = static_cast<uint32_t>(m);
        if (low < bound) {
            // 2^32 mod bound, computed in 32 bits. For bound 6 it is 4, so products with a low
            // half of 0 to 3 are drawn again.
            uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                m = uint64_t{Next()} * bound;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }
};

Generator& G() {
    static Generator g;
    return g;
}

constexpr float kTwoPi = 6.28318530717959f;
constexpr float kMax24Bit = 16777215.0f;

}  // namespace

void Random::InitState(uint64_t seed) {
    G().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without a draw, so an empty range leaves the sequence of numbers where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the distance between two ints can overflow int; it still fits in 32
    // unsigned bits.
    uint32_t span = static_cast<uint32_t>(int64_t{maxExclusive} - minInclusive);
    return static_cast<int>(int64_t{minInclusive} + G().Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // The top 24 bits fit a float exactly, and the largest divides to exactly 1.
    return static_cast<float>(G().Next() >> 8) / kMax24Bit;
}

Vec2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    float r = std::sqrt(value());
    float a = value() * kTwoPi;
    return Vec2(r * std::cos(a), r * std::sin(a));
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Random)
