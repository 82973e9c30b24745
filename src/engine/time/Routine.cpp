#include "engine/time/Routine.h"

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace engine {
namespace {

struct Entry {
    RoutineId id;
    Ref<Component> owner;
    uint32_t epoch;
    Routine::Handle top;
};

struct Scheduler {
    std::vector<Entry> entries;
    RoutineId nextId = 1;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child && !h.promise().child.promise().done) h = h.promise().child;
    return h;
}

bool OwnerAlive(const Entry& e) {
    return e.owner && e.owner->IsActiveAndEnabled() && e.owner->ActivationEpoch() == e.epoch;
}

// Resumes the routine's innermost waiting frame; returns false when the whole routine has ended.
bool Step(Entry& entry, bool endOfFrame) {
    // Copies: a resumed routine may start others, which moves the entries.
    const Routine::Handle top = entry.top;
    const Ref<Component> owner = entry.owner;
    Routine::Handle leaf = Leaf(top);
    auto& p = leaf.promise();
    if (p.atEndOfFrame != endOfFrame) return true;
    if (p.ready && !p.ready()) return true;
    p.ready = nullptr;
    p.atEndOfFrame = false;
    leaf.resume();
    // A finished child hands over to its parent in the same frame.
    while (leaf.promise().done && leaf != top) {
        Routine::Handle parent = Routine::Handle::from_address(leaf.promise().parent.address());
        parent.promise().child = {};
        if (parent.promise().ready) break;  // the parent waits on something else
        parent.resume();
        leaf = parent;
    }
    if (top.promise().error) {
        try {
            std::rethrow_exception(top.promise().error);
        } catch (const std::exception& ex) {
            Log::Fault(fmt::format("routine of {}: {}", owner ? owner->GetName() : std::string("?"), ex.what()));
        }
        return false;
    }
    return !top.promise().done;
}

void RunAll(bool endOfFrame) {
    auto& s = S();
    // Routines started during this pass wait for the next one.
    size_t n = s.entries.size();
    std::vector<RoutineId> ids;
    ids.reserve(n);
    for (size_t i = 0; i < n; ++i) ids.push_back(s.entries[i].id);
    for (RoutineId id : ids) {
        auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.id == id; });
        if (it == s.entries.end()) continue;
        bool keep = OwnerAlive(*it) && Step(*it, endOfFrame);
        if (!keep) {
            // Look again: the step may have added entries and moved this one.
            auto again = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.id == id; });
            Routine::Handle h = again->top;
            s.entries.erase(again);
            h.destroy();
        }
    }
}

}  // namespace

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    handle_.promise().parent = parent;
    parent.promise().child = handle_;
    parent.promise().ready = nullptr;
    handle_.resume();
    if (handle_.promise().done) {
        // Ended at once: the parent goes on at the next step of the scheduler.
        parent.promise().child = {};
        parent.promise().ready = [] { return true; };
    }
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

WaitUntil NextFrame() {
    int64_t frame = Time::frameCount();
    return WaitUntil{[frame] { return Time::frameCount() > frame; }};
}

WaitUntil WaitSeconds(double seconds) {
    double until = Time::time() + seconds;
    return WaitUntil{[until] { return Time::time() >= until; }};
}

WaitUntil WaitRealSeconds(double seconds) {
    double until = Time::realtimeSinceStartup() + seconds;
    return WaitUntil{[until] { return Time::realtimeSinceStartup() >= until; }};
}

WaitUntil WaitFrames(int frames) {
    int64_t until = Time::frameCount() + frames;
    return WaitUntil{[until] { return Time::frameCount() >= until; }};
}

RoutineId StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return 0;
    if (!owner || !owner->IsActiveAndEnabled()) {
        Log::Error(fmt::format("a routine cannot start on the hidden object {}", owner ? owner->GetName() : "none"));
        return 0;
    }
    auto& s = S();
    Entry e{s.nextId++, Ref<Component>(owner), owner->ActivationEpoch(), routine.Release()};
    RoutineId id = e.id;
    s.entries.push_back(e);
    // Runs to its first wait now.
    bool keep = Step(s.entries.back(), false);
    if (!keep) {
        auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& x) { return x.id == id; });
        Routine::Handle h = it->top;
        s.entries.erase(it);
        h.destroy();
    }
    return id;
}

void StopRoutine(RoutineId id) {
    auto& s = S();
    auto it = std::find_if(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it == s.entries.end()) return;
    Routine::Handle h = it->top;
    s.entries.erase(it);
    h.destroy();
}

void StopAllRoutines(Component* owner) {
    auto& s = S();
    std::vector<RoutineId> ids;
    for (auto& e : s.entries)
        if (e.owner.Get() == owner) ids.push_back(e.id);
    for (auto id : ids) StopRoutine(id);
}

void StopEveryRoutine() {
    auto& s = S();
    // A frame's locals may stop other routines as they go, so take them one at a time.
    while (!s.entries.empty()) StopRoutine(s.entries.back().id);
}

bool IsRoutineRunning(RoutineId id) {
    auto& s = S();
    return std::any_of(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.id == id; });
}

size_t RunningRoutineCount() {
    return S().entries.size();
}

void InstallRoutines() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Tweens and delayed calls come before routines in the timers phase.
    InstallTimers();
    Scene::Current().AddSystem(Phase::Timers, [](float) { RunAll(false); });
    Scene::Current().AddSystem(Phase::EndOfFrame, [](float) { RunAll(true); });
}

}  // namespace engine
