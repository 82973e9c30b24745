/*
 * Advances running tweens once a frame and carries out what their handles ask for. Launch puts a
 * tween on a shared list; from the next frame on, the step in the timers phase moves each unpaused
 * one forward with GoTo, which renders the new position, runs the callbacks and kills the tween at
 * its end. Killing sets a flag, and the next step sweeps flagged tweens off the list. Nested
 * tweens are left out of this step, since a sequence drives them. The handle methods edit the
 * shared core directly.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/TweenCore.h"

namespace engine {
namespace detail {
namespace {

// Frame times are floats added up in doubles; an end closer than this counts as reached.
constexpr double kTimeEpsilon = 1e-6;
// A tween of no length that loops for ever finishes one round per frame, so a frame ends.
constexpr int kMaxRoundsPerStep = 100000;

struct Registry {
    std::vector<std::shared_ptr<TweenCore>> running;
    // Real time at the previous step; the difference drives tweens that run unscaled.
    double lastRealtime = 0;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

// A component or scene object counts as gone once it is marked destroyed, even while the reference
// still resolves. Any other object is gone when the reference is empty.
bool TweenCore::OwnerGone() const {
    Object* o = owner.Object_();
    if (!o) return true;
    if (auto* c = dynamic_cast<Component*>(o)) return c->IsDestroyed();
    if (auto* so = dynamic_cast<SceneObject*>(o)) return so->IsDestroyPending();
    return false;
}

// Tests killed on each call, so a callback that kills the tween silences those due after it in the
// same step.
void TweenCore::RunCallback(const std::function<void()>& f, const char* what) {
    if (!f || killed) return;
    Guarded(what, owner.Object_(), f);
}

void TweenCore::GoTo(double target) {
    if (killed) return;
    if (target < position) {
        // Backwards: only a sequence does this; it shows and calls nothing.
        position = target;
        if (!started) return;
        double local = std::max(0.0, target - delay);
        double d = CycleDuration();
        // With a delay of 1 and two rounds of 2 seconds, a target of 4 gives local 3, so round 1
        // is shown 1 second in.
        int cycle = d > 0 ? static_cast<int>(std::floor(local / d)) : 0;
        int n = EffectiveLoops();
        if (n >= 0) cycle = std::min(cycle, std::max(0, n - 1));
        completedLoops = cycle;
        completed = false;
        Render(cycle, std::min(d, local - cycle * d));
        return;
    }
    position = target;
    double local = target - delay;
    // Still waiting; the tolerance lets a delay that float sums miss by a hair count as over.
    if (local < -kTimeEpsilon) return;
    if (local < 0) local = 0;
    if (!started) {
        started = true;
        Startup();
    }
    double d = CycleDuration();
    int n = EffectiveLoops();
    int rounds = 0;
    bool finished = false;
    if (completed) return;
    if (d <= 0) {
        Render(completedLoops, 0);
        ++completedLoops;
        rounds = 1;
        finished = n >= 0 && completedLoops >= n;
    } else {
        double total = n < 0 ? std::numeric_limits<double>::infinity() : d * n;
        local = std::min(local, total);
        // Each round passed is shown at its end before the next begins. With 3 rounds of 0.5
        // seconds and local 1.2, rounds 0 and 1 render at 0.5 and round 2 at 0.2, leaving rounds
        // at 2.
        for (int guard = 0; guard < kMaxRoundsPerStep; ++guard) {
            double roundEnd = (completedLoops + 1) * d;
            if (local < roundEnd - kTimeEpsilon) {
                Render(completedLoops, local - completedLoops * d);
                break;
            }
            Render(completedLoops, d);
            ++completedLoops;
            ++rounds;
            if (n >= 0 && completedLoops >= n) {
                finished = true;
                break;
            }
            // Stops on the end value; going on would render the next round's first moment over it.
            if (local < roundEnd + kTimeEpsilon) break;  // exactly at the end of a round
        }
    }
    RunCallback(onUpdate, "tween update");
    for (int i = 0; i < rounds && !killed; ++i) RunCallback(onStepComplete, "tween step");
    if (finished && !killed) {
        // Set before the callback, so that a Complete call from inside it goes straight to the
        // kill instead of finishing twice. A nested tween stays alive, as its sequence may rewind
        // it.
        completed = true;
        RunCallback(onComplete, "tween completion");
        if (!nested) KillNow(false);
    }
}

// Leaves started set, so the next round plays from the start values read the first time.
void TweenCore::Rewind() {
    if (started) Render(0, 0);
    position = 0;
    completedLoops = 0;
    completed = false;
}

void TweenCore::CompleteNow() {
    if (killed) return;
    if (!completed) {
        int n = EffectiveLoops();
        double d = CycleDuration();
        if (n >= 0) {
            GoTo(std::max(position, FullDuration()) + kTimeEpsilon);
        } else {
            // An endless tween has no end to reach, so it goes to the end of its current round,
            // and completion is reported here because GoTo does not finish such a tween.
            GoTo(std::max(position, delay + (completedLoops + 1) * d));
            if (!killed) {
                completed = true;
                RunCallback(onComplete, "tween completion");
            }
        }
    }
    KillNow(false);
}

void TweenCore::KillNow(bool complete) {
    if (killed) return;
    if (complete) {
        CompleteNow();
        return;
    }
    killed = true;
    OnKilled();
}

void ValueCore::Startup() {
    if (startup) startup();
}

void ValueCore::Render(int cycle, double cycleTime) {
    double p = duration > 0 ? cycleTime / duration : 1.0;
    // Progress is turned round before easing, so an odd round retraces the same curve: 0.25 into
    // round 1 is eased as 0.75.
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) p = 1 - p;
    float k = EaseValue(ease, static_cast<float>(p));
    int increments = loopType == LoopType::Incremental ? cycle : 0;
    if (apply && !OwnerGone()) apply(k, increments);
}

namespace {

void UpdateAll() {
    auto& r = R();
    double real = Time::realtimeSinceStartup();
    double realDelta = std::max(0.0, real - r.lastRealtime);
    r.lastRealtime = real;
    double delta = Time::deltaTime();
    int64_t frame = Time::frameCount();
    // A copy, because callbacks may launch tweens and grow the list during the loop.
    auto list = r.running;
    for (auto& t : list) {
        // A tween born in this frame waits for the next one, so its creator can still chain
        // settings before it starts.
        if (t->killed || t->nested || t->bornFrame >= frame) continue;
        if (t->OwnerGone()) {
            t->KillNow(false);
            continue;
        }
        if (t->paused) continue;
        t->GoTo(t->position + (t->unscaled ? realDelta : delta));
    }
    std::erase_if(r.running, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

}  // namespace

void Launch(const std::shared_ptr<TweenCore>& core, Object* owner) {
    InstallTimers();
    core->owner = Ref<Object>(owner);
    core->bornFrame = Time::frameCount();
    R().running.push_back(core);
}

void InstallTweens() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Without this, the first unscaled step would cover all the real time since startup.
    R().lastRealtime = Time::realtimeSinceStartup();
    Scene::Current().AddSystem(Phase::Timers, [](float) { UpdateAll(); });
}

// Killed tweens stay listed until the next step, so they are filtered out here.
size_t RunningTweenCount() {
    auto& r = R();
    return static_cast<size_t>(
        std::count_if(r.running.begin(), r.running.end(), [](auto& t) { return !t->killed && !t->nested; }));
}

int KillTweensOf(const Object* owner, bool complete) {
    auto list = R().running;
    int n = 0;
    for (auto& t : list) {
        if (t->killed || t->nested || t->owner.Object_() != owner) continue;
        t->KillNow(complete);
        ++n;
    }
    return n;
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once started, as a new delay would shift the rounds already played.
    if (core_ && !core_->started) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_ && !core_->started) {
        // Any negative count means endless, and 0 is raised to 1.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

// There is one slot per event, so a second call replaces the first callback.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_ && !core_->nested) core_->KillNow(complete);
}

void Tween::Complete() {
    if (core_ && !core_->nested) core_->CompleteNow();
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

bool Tween::IsActive() const {
    return core_ && !core_->killed;
}

bool Tween::IsPlaying() const {
    // A finished part of a sequence is still active but no longer playing.
    return IsActive() && !core_->paused && !core_->completed;
}

float Tween::Elapsed() const {
    // Not clamped: the last step can carry it a little past the end.
    return core_ ? static_cast<float>(core_->position) : 0.0f;
}

float Tween::Duration() const {
    return core_ ? static_cast<float>(core_->CycleDuration()) : 0.0f;
}

int Tween::CompletedLoops() const {
    return core_ ? core_->completedLoops : 0;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Tween)
