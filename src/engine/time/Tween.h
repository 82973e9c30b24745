#pragma once
// A handle to a running tween: it changes a value over time with an easing, may wait, loop and
// call back, and ends with its owner. Handles are cheap to copy; a default handle is none, and
// every operation on a none or finished handle does nothing.
//
//     Tween t = Tweens::Scale(child.transform(), Vec3(1), 0.3f).SetEase(Ease::Linear);
//     t.OnComplete([this] { Close(); });
//     t.Kill();   // stops where it is; OnComplete does not run
#include <functional>
#include <memory>

#include "engine/reflect/Describe.h"
#include "engine/time/Ease.h"

namespace engine {

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

// How a looping tween starts its next round: from the start again, back and forth, or on from
// where the last round ended.
enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
    DESCRIBED(Tween)
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Out-quad unless set.
    Tween& SetEase(Ease ease);
    // Seconds before the first round starts; the start value is read when it ends.
    Tween& SetDelay(float seconds);
    // Rounds in all; -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on real time, which neither the time scale nor a pause slows.
    Tween& SetUpdate(bool unscaledTime);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After every round, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);

    // Stops the tween. With complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (of the current round when it loops for ever), runs the callbacks, ends.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;   // exists and has not ended
    bool IsPlaying() const;  // active and not paused
    float Elapsed() const;   // seconds played, delay included
    // Seconds of one round (a sequence: of all its parts).
    float Duration() const;
    int CompletedLoops() const;

    const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

protected:
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Tween, SetEase, SetDelay, SetLoops, SetUpdate, OnComplete, OnUpdate, OnStepComplete, Kill,
                Complete, Pause, Play, IsActive, IsPlaying, Elapsed, Duration, CompletedLoops)
