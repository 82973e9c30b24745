#pragma once
// The state behind a Tween handle, shared by value tweens and sequences. Used inside the time
// facility only.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Tween.h"

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    Ref<Object> owner;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool completed = false;
    bool nested = false;  // a sequence drives it
    int64_t bornFrame = 0;
    std::function<void()> onComplete, onUpdate, onStepComplete;

    // Seconds since it began, delay included.
    double position = 0;
    int completedLoops = 0;
    bool started = false;

    // Seconds of one round.
    virtual double CycleDuration() const = 0;
    bool OwnerGone() const;
    // Rounds, with a nested endless tween counting once.
    int EffectiveLoops() const { return nested && loops < 0 ? 1 : loops; }
    double FullDuration() const {
        int n = EffectiveLoops();
        return n < 0 ? std::numeric_limits<double>::infinity() : delay + CycleDuration() * n;
    }

    // Moves to `target` seconds since it began and shows that state. Moving forward runs the
    // callbacks of what was passed; moving back (inside a sequence) only shows.
    void GoTo(double target);
    // Back to its start, for the next round of its sequence.
    void Rewind();
    void CompleteNow();
    void KillNow(bool complete);

protected:
    // Reads the start values; runs when the delay is over.
    virtual void Startup() {}
    // Shows the state `cycleTime` seconds into round `cycle`.
    virtual void Render(int cycle, double cycleTime) = 0;
    // A sequence hears of its own end, so that its parts can be marked.
    virtual void OnKilled() {}

private:
    void RunCallback(const std::function<void()>& f, const char* what);
};

// A tween of one value: `startup` reads the start, `apply` sets the value for eased progress k
// in round `increments` of an incremental loop (0 otherwise).
class ValueCore : public TweenCore {
public:
    double duration = 0;
    std::function<void()> startup;
    std::function<void(float k, int increments)> apply;

    double CycleDuration() const override { return duration; }

protected:
    void Startup() override;
    void Render(int cycle, double cycleTime) override;
};

class SequenceCore : public TweenCore {
public:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double duration = 0;
    double lastAppendStart = 0;

    double CycleDuration() const override { return duration; }
    // Adds a part that starts at `start`; returns false when it cannot be nested.
    bool Add(double start, const std::shared_ptr<TweenCore>& tween);

protected:
    void Render(int cycle, double cycleTime) override;
    void OnKilled() override;

private:
    int renderedCycle_ = -1;
    double lastTime_ = -1;
};

// Puts a new tween on the list of running tweens (and the timers into the frame).
void Launch(const std::shared_ptr<TweenCore>& core, Object* owner);
// Adds the tween step to the frame's timers phase.
void InstallTweens();
size_t RunningTweenCount();
int KillTweensOf(const Object* owner, bool complete);

}  // namespace engine::detail
