#pragma once
// A tween made of other tweens, intervals and callbacks on one time line. The parts it holds run
// only through it: their own handles can no longer be killed or completed.
//
//     Sequence s = Tweens::Sequence(owner);
//     s.Append(Tweens::Scale(t, Vec3(1.2f), 0.2f));
//     s.Append(Tweens::Scale(t, Vec3(1), 0.2f));
//     s.AppendCallback([] { ... });
//     s.SetLoops(3);
#include "engine/time/Tween.h"

namespace engine {

class Sequence : public Tween {
    DESCRIBED(Sequence, Tween)
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the part appended last.
    Sequence& Join(const Tween& tween);
    // At `atTime` seconds from the start of the sequence.
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    detail::SequenceCore* Seq() const;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Sequence, Append, Join, Insert, AppendInterval, AppendCallback, InsertCallback)
