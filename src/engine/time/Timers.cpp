/*
 * Calls component methods by name after a delay, once or repeatedly, in game time. Schedule checks
 * the request and adds it to one shared list; RunDue goes through that list in the timers phase of
 * the scene. The methods it calls may schedule or cancel calls themselves, so it works from a copy
 * and looks each call up again by id before running it.
 */
#include "engine/time/Timers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Event.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/TweenCore.h"

namespace engine {
namespace {

// Frame times are floats added up in doubles; a call due within this is due now.
constexpr double kDueEpsilon = 1e-6;
// A repeating call never runs more often than this many times in one frame.
constexpr int kMaxRepeatsPerFrame = 1000;

struct Call {
    uint64_t id;
    Ref<Component> owner;
    std::string method;
    double due;
    double rate;  // 0: once
};

struct Pending {
    std::vector<Call> calls;
    uint64_t nextId = 1;
};

Pending& P() {
    static Pending p;
    return p;
}

bool Alive(const Call& c) {
    return c.owner && !c.owner->IsDestroyed();
}

// Checked when the call is scheduled, so that a wrong name is reported there and not when the call
// falls due.
bool HasMethod(Component* owner, const std::string& method) {
    const reflect::ClassInfo* cls = owner->GetClass();
    if (!cls) return false;
    for (const reflect::MethodInfo* m : cls->FindMethods(method))
        if (m->arity == 0 && m->invoke) return true;
    return false;
}

bool Schedule(Component* owner, const std::string& method, float delay, double rate) {
    if (!owner) {
        Log::Error(fmt::format("a delayed call of {} needs a component", method));
        return false;
    }
    if (!HasMethod(owner, method)) {
        const reflect::ClassInfo* cls = owner->GetClass();
        Log::Fault(fmt::format("cannot call {}.{} later: no such method without arguments",
                               cls ? cls->name : std::string("?"), method));
        return false;
    }
    InstallTimers();
    auto& p = P();
    p.calls.push_back({p.nextId++, Ref<Component>(owner), method, Time::time() + std::max(0.0f, delay), rate});
    return true;
}

void RunDue() {
    auto& p = P();
    std::erase_if(p.calls, [](const Call& c) { return !Alive(c); });
    double now = Time::time();
    // Copies, because a called method may add to p.calls and move its elements. Calls added during
    // this pass wait for the next one.
    std::vector<Call> due;
    for (auto& c : p.calls)
        if (c.due <= now + kDueEpsilon) due.push_back(c);
    // Earliest first; calls due at the same time keep the order they were scheduled in.
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
    for (auto& c : due) {
        // Catches up on missed repeats: due at 1.0 with rate 0.1 and now 1.25, it runs three times
        // and leaves 1.3 as the next due time. Repeats beyond the cap stay due for the next frame.
        for (int i = 0; i < kMaxRepeatsPerFrame; ++i) {
            // A call may cancel this one, or every call of its owner.
            auto it = std::find_if(p.calls.begin(), p.calls.end(), [&](const Call& x) { return x.id == c.id; });
            if (it == p.calls.end() || !Alive(*it) || it->due > now + kDueEpsilon) break;
            // The list is updated before the call, so the method sees its own one-time call as
            // gone and can schedule it again. Adding the rate to the due time, not to now, keeps
            // repeats from drifting.
            if (it->rate > 0) {
                it->due += it->rate;
            } else {
                p.calls.erase(it);
            }
            Component* target = c.owner.Get();
            Guarded("delayed call", target, [&] { CallByName(target, c.method, {}); });
            if (c.rate <= 0) break;
        }
    }
}

}  // namespace

void Timers::Invoke(Component* owner, const std::string& method, float delay) {
    Schedule(owner, method, delay, 0);
}

void Timers::InvokeRepeating(Component* owner, const std::string& method, float delay, float rate) {
    // Rate 0 marks a one-time call in the list, so it cannot stand for a repeating one.
    if (rate <= 0) {
        Log::Error(fmt::format("a repeating call of {} needs a rate above 0", method));
        return;
    }
    Schedule(owner, method, delay, rate);
}

void Timers::CancelInvoke(Component* owner, const std::string& method) {
    // An empty name matches every call of the owner.
    std::erase_if(P().calls,
                  [&](const Call& c) { return c.owner.Get() == owner && (method.empty() || c.method == method); });
}

bool Timers::IsInvoking(Component* owner, const std::string& method) {
    auto& calls = P().calls;
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
        return Alive(c) && c.owner.Get() == owner && (method.empty() || c.method == method);
    });
}

int Timers::PendingCount() {
    auto& calls = P().calls;
    // Calls of destroyed owners stay listed until the next RunDue, so they are left out here.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), Alive));
}

void InstallTimers() {
    static bool installed = false;
    if (installed) return;
    // Set before the calls below, because InstallRoutines calls back into this function. Whichever
    // of the two is called first, the order comes out as tweens, delayed calls, routines.
    installed = true;
    detail::InstallTweens();
    Scene::Current().AddSystem(Phase::Timers, [](float) { RunDue(); });
    InstallRoutines();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Timers)
