/*
 * Builds the ready-made tweens on one kind of core, a value tween with a startup function that
 * reads the start and an apply function that sets the eased value. The factories wrap getters and
 * setters in lambdas and pass them to MakeValueTween, which launches the core at once. Stepping
 * begins in a later frame, so callers can still chain a delay, loops and callbacks. Where a start
 * value is read, that happens when the delay has passed, not when the factory is called. A missing
 * owner or transform is logged and gives an empty handle, on which chained calls do nothing.
 */
#include "engine/time/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Log.h"
#include "engine/time/TweenCore.h"

namespace engine {
namespace detail {

Tween MakeValueTween(Object* owner, float duration, std::function<void()> startup,
                     std::function<void(float k, int increments)> apply) {
    if (!owner) {
        Log::Error("a tween needs an owner");
        return Tween();
    }
    auto core = std::make_shared<ValueCore>();
    // A negative length becomes 0, which finishes on the first step at full progress.
    core->duration = std::max(0.0f, duration);
    core->startup = std::move(startup);
    core->apply = std::move(apply);
    Launch(core, owner);
    return Tween(core);
}

}  // namespace detail

namespace {

// The end angle moved by whole turns to lie within half a turn of the start.
float ShortWay(float from, float to) {
    // fmod leaves less than one turn either way, and one more turn brings that within half. From
    // 350 to 10 is -340, then 20, so the end is 370 and the value climbs through 360 instead of
    // falling back.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

Vec3 ShortWay(Vec3 from, Vec3 to) {
    return Vec3(ShortWay(from.x, to.x), ShortWay(from.y, to.y), ShortWay(from.z, to.z));
}

Tween NoTarget() {
    Log::Error("a transform tween needs a transform");
    return Tween();
}

}  // namespace

Tween Tweens::To(Object* owner, float& field, float end, float duration) {
    // The bare pointer is used until the tween ends, so the field must live as long as the owner;
    // stepping stops once the owner is gone.
    float* p = &field;
    return To<float>(
        owner, [p] { return *p; }, [p](float v) { *p = v; }, end, duration);
}

Tween Tweens::Value(Object* owner, float from, float to, float duration, std::function<void(float)> onValue) {
    return detail::MakeValueTween(owner, duration, nullptr, [from, to, onValue](float k, int increments) {
        float change = to - from;
        // increments adds whole changes: from 0 to 10, halfway through round 2 of an incremental
        // loop gives 25.
        if (onValue) onValue(from + change * (static_cast<float>(increments) + k));
    });
}

Tween Tweens::Move(Transform* target, Vec3 to, float duration) {
    if (!target) return NoTarget();
    return To<Vec3>(
        target, [target] { return target->position(); }, [target](Vec3 v) { target->SetPosition(v); }, to, duration);
}

Tween Tweens::LocalMove(Transform* target, Vec3 to, float duration) {
    if (!target) return NoTarget();
    return To<Vec3>(
        target, [target] { return target->localPosition(); }, [target](Vec3 v) { target->SetLocalPosition(v); }, to,
        duration);
}

Tween Tweens::Scale(Transform* target, Vec3 to, float duration) {
    if (!target) return NoTarget();
    return To<Vec3>(
        target, [target] { return target->localScale(); }, [target](Vec3 v) { target->SetLocalScale(v); }, to,
        duration);
}

Tween Tweens::ScaleUniform(Transform* target, float to, float duration) {
    return Scale(target, Vec3(to), duration);
}

Tween Tweens::Rotate(Transform* target, Vec3 to, float duration) {
    if (!target) return NoTarget();
    // Shared by both lambdas: startup fills them in and apply reads them.
    auto start = std::make_shared<Vec3>();
    auto end = std::make_shared<Vec3>();
    return detail::MakeValueTween(
        target, duration,
        [target, start, end, to] {
            // x and y are local angles while z is the world's, so the start is pieced together
            // from two sources.
            Vec3 e = target->localEulerAngles();
            *start = Vec3(e.x, e.y, target->rotationZ());
            *end = ShortWay(*start, to);
        },
        [target, start, end](float k, int increments) {
            Vec3 change = *end - *start;
            Vec3 v = *start + change * (static_cast<float>(increments) + k);
            // The current local z is written back along with x and y, and the world z is set last
            // so that it has the final say.
            Vec3 e = target->localEulerAngles();
            target->SetLocalEulerAngles(Vec3(v.x, v.y, e.z));
            target->SetRotationZ(v.z);
        });
}

Tween Tweens::LocalRotate(Transform* target, Vec3 to, float duration) {
    if (!target) return NoTarget();
    auto start = std::make_shared<Vec3>();
    auto end = std::make_shared<Vec3>();
    return detail::MakeValueTween(
        target, duration,
        [target, start, end, to] {
            *start = target->localEulerAngles();
            *end = ShortWay(*start, to);
        },
        [target, start, end](float k, int increments) {
            // An incremental loop keeps turning the same way: from 0 to 90, round 1 ends at 180.
            Vec3 change = *end - *start;
            target->SetLocalEulerAngles(*start + change * (static_cast<float>(increments) + k));
        });
}

Tween Tweens::ColorTo(Object* owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                      float duration) {
    // A missing getter or setter takes the null owner path, which logs and returns an empty
    // handle.
    if (!get || !set) return detail::MakeValueTween(nullptr, 0, nullptr, nullptr);
    return To<Color>(owner, std::move(get), std::move(set), to, duration);
}

Tween Tweens::Fade(Object* owner, std::function<Color()> get, std::function<void(Color)> set, float alpha,
                   float duration) {
    if (!get || !set) return detail::MakeValueTween(nullptr, 0, nullptr, nullptr);
    auto start = std::make_shared<float>();
    return detail::MakeValueTween(
        owner, duration, [start, get] { *start = get().a; },
        [start, get, set, alpha](float k, int increments) {
            // Read afresh on each step, so that red, green and blue set by others meanwhile are
            // kept.
            Color c = get();
            float change = alpha - *start;
            c.a = *start + change * (static_cast<float>(increments) + k);
            set(c);
        });
}

Tween Tweens::Fill(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
    if (!get || !set) return detail::MakeValueTween(nullptr, 0, nullptr, nullptr);
    auto clamped = std::move(set);
    // Clamping each value as well as the end keeps an incremental loop in range: from 0.2 to 0.6,
    // round 2 would end at 1.4 and is held at 1.
    return To<float>(
        owner, std::move(get), [clamped](float v) { clamped(std::clamp(v, 0.0f, 1.0f)); }, std::clamp(to, 0.0f, 1.0f),
        duration);
}

Tween Tweens::Delay(Object* owner, float seconds, std::function<void()> then) {
    // With no apply function the tween sets nothing and serves as a clock. Zero or negative
    // seconds still call `then` in a later frame, not inside this call.
    Tween t = detail::MakeValueTween(owner, seconds, nullptr, nullptr);
    t.SetEase(Ease::Linear);
    if (then) t.OnComplete(std::move(then));
    return t;
}

Tween Tweens::Repeat(Object* owner, float interval, std::function<void()> tick, int times) {
    Tween t = detail::MakeValueTween(owner, interval, nullptr, nullptr);
    // Each finished round is a tick, so one long frame catches up: at an interval of 0.1, a step
    // of 0.35 ticks three times. An interval of 0 ticks once a frame, and a count of 0 is taken as
    // 1.
    t.SetEase(Ease::Linear).SetLoops(times);
    if (tick) t.OnStepComplete(std::move(tick));
    return t;
}

Sequence Tweens::NewSequence(Object* owner) {
    if (!owner) {
        Log::Error("a sequence needs an owner");
        return Sequence();
    }
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease = Ease::Linear;
    // Launched while still empty, so parts belong in before the next frame's step: a sequence with
    // no length, delay or extra loops ends on it.
    detail::Launch(core, owner);
    return Sequence(core);
}

// With complete, the completion callbacks run inside this call, before it returns.
int Tweens::Kill(Object* owner, bool complete) {
    return detail::KillTweensOf(owner, complete);
}

int Tweens::RunningCount() {
    return static_cast<int>(detail::RunningTweenCount());
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Tweens)
