/*
 * Turns linear progress into eased progress, as a pure function of curve and time. EaseValue
 * answers both ends itself, then picks a formula for the times between 0 and 1, calling the
 * helpers where curves share a shape. Out curves mirror their In curve in both time and value, and
 * InOut curves use an In shape up to the middle and an Out shape after it. Nothing is kept between
 * calls, so times may come in any order.
 */
#include "engine/time/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four arcs of one parabola, each shifted so that it meets the next at 1. The first reaches 1
    // at t = 1/2.75; the second is centred on 1.5/2.75, dips to 0.75 and is back at 0.25 + 0.75 =
    // 1 at 2/2.75. Changing one constant alone opens a jump between arcs.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
    float r = 1;
    for (int i = 0; i < power; ++i) r *= t;
    return r;
}
float OutPower(float t, int power) {
    return 1 - InPower(1 - t, power);
}
float InOutPower(float t, int power) {
    // For power 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; both
    // halves meet at 0.5.
    return t < 0.5f ? InPower(2 * t, power) / 2 : 1 - InPower(2 - 2 * t, power) / 2;
}

float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at -1 when the shifted t is 0, so the curve lands on
    // 1 as t reaches 1.
    constexpr float s = kElasticPeriod / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod);
}
float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
    constexpr float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The exact ends matter: InExpo at 0 would otherwise give 2^-10, about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InBack:
            // Negative until t passes 1.70158 / 2.70158, about 0.63, which is the pull backwards;
            // the deepest point is about -0.1.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the larger factor keeps the dip at about 0.1,
            // as in InBack.
            constexpr float s = kBackOvershoot * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((s + 1) * u - s) / 2;
            }
            float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? InElastic(2 * t) / 2 : OutElastic(2 * t - 1) / 2 + 0.5f;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
