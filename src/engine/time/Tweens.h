#pragma once
// Starts tweens: of any value through a getter and a setter, of a transform's place, size and
// turn, of colours and fill amounts, and timers made of tweens. Every tween has an owner and ends,
// without completing, when the owner is destroyed; it goes on while the owner is hidden.
//
//     Tweens::To<float>(this, [this] { return timeCount; }, [this](float v) { timeCount = v; }, 1, 0.5f)
//         .OnComplete([this] { Report(); });
//     Tweens::Delay(this, 0.2f, [this] { Inst(); });
#include <functional>
#include <type_traits>

#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"

namespace engine {

namespace detail {
inline float Mix(float a, float b, float k) {
    return a + (b - a) * k;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float k) {
    return a + (b - a) * k;
}
inline Vec3 Mix(Vec3 a, Vec3 b, float k) {
    return a + (b - a) * k;
}
inline Vec4 Mix(Vec4 a, Vec4 b, float k) {
    return a + (b - a) * k;
}
inline Color Mix(const Color& a, const Color& b, float k) {
    return Color::Lerp(a, b, k);
}
// A value tween from the parts: `startup` reads the start, `apply` sets eased progress k in
// round `increments` of an incremental loop.
Tween MakeValueTween(Object* owner, float duration, std::function<void()> startup,
                     std::function<void(float k, int increments)> apply);
}  // namespace detail

class Tweens {
    DESCRIBED(Tweens)
public:
    // A tween of any value that can be mixed (float, Vec2, Vec3, Vec4, Color) from what `get`
    // reads when it starts to `end`.
    template <class T>
    static Tween To(Object* owner, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
        auto start = std::make_shared<T>();
        return detail::MakeValueTween(
            owner, duration, [start, get] { *start = get(); },
            [start, set, end](float k, int increments) {
                T from = detail::Mix(*start, end, static_cast<float>(increments));
                T to = detail::Mix(*start, end, static_cast<float>(increments + 1));
                set(detail::Mix(from, to, k));
            });
    }
    // A tween of a float that lives in the owner (a field of a component).
    static Tween To(Object* owner, float& field, float end, float duration);
    // From `from` to `to`, handing each value to `onValue`.
    static Tween Value(Object* owner, float from, float to, float duration, std::function<void(float)> onValue);

    // Transform tweens; the transform is the owner. None when there is no transform.
    static Tween Move(Transform* target, Vec3 to, float duration);
    static Tween LocalMove(Transform* target, Vec3 to, float duration);
    static Tween Scale(Transform* target, Vec3 to, float duration);
    static Tween ScaleUniform(Transform* target, float to, float duration);
    // Turns to the Euler angles `to` (degrees; z about the world, x and y as local angles), each
    // angle the short way round.
    static Tween Rotate(Transform* target, Vec3 to, float duration);
    static Tween LocalRotate(Transform* target, Vec3 to, float duration);

    // Colour, fade and fill of something that has them (an image, a text, a sprite renderer),
    // through its getter and setter.
    static Tween ColorTo(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                         float duration);
    // Only the alpha changes; the other channels stay as the target has them.
    static Tween Fade(Object* owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                      float duration);
    // A fill amount, kept within 0..1.
    static Tween Fill(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration);

    // Timers: `then` runs once after `seconds`; `tick` runs every `interval` seconds, `times`
    // times in all (-1: until killed).
    static Tween Delay(Object* owner, float seconds, std::function<void()> then);
    static Tween Repeat(Object* owner, float interval, std::function<void()> tick, int times = -1);

    static Sequence NewSequence(Object* owner);

    // Kills every tween of `owner` (not the parts inside sequences); the count killed.
    static int Kill(Object* owner, bool complete = false);
    // Running tweens, for tests and leak checks.
    static int RunningCount();
};

}  // namespace engine

DESCRIBE_SHARED(engine::Tweens, Value, Move, LocalMove, Scale, ScaleUniform, Rotate, LocalRotate, ColorTo, Fade, Fill,
                Delay, Repeat, NewSequence, Kill, RunningCount)
