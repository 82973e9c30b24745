#pragma once
// Delayed and repeating calls of a component's methods by name, through its class description:
//
//     Timers::Invoke(this, "ShowAgainObj", 2);
//     Timers::InvokeRepeating(this, "CheckNetWorkState", 300, 300);
//     Timers::CancelInvoke(this, "CheckNetWorkState");
//
// They run in the timers phase on game time, go on while the component is hidden or disabled,
// and end when it is destroyed. The method must be described and take no arguments.
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Timers {
    DESCRIBED(Timers)
public:
    // Calls `method` once, `delay` seconds from now. Logs and does nothing when the class has no
    // such method.
    static void Invoke(Component* owner, const std::string& method, float delay);
    // Calls `method` after `delay` seconds and then every `rate` seconds until cancelled.
    static void InvokeRepeating(Component* owner, const std::string& method, float delay, float rate);
    // Cancels the pending calls of `method` on `owner`, or all of the owner's with an empty name.
    static void CancelInvoke(Component* owner, const std::string& method = "");
    // Whether a call of `method` (any, with an empty name) is pending on `owner`.
    static bool IsInvoking(Component* owner, const std::string& method = "");
    // Pending calls of every component, for tests and leak checks.
    static int PendingCount();
};

// Adds tweens, delayed calls and routines to the frame's timers phase, in that order. Safe to call
// more than once; starting a tween or a delayed call does it too.
void InstallTimers();

}  // namespace engine

DESCRIBE_SHARED(engine::Timers, Invoke, InvokeRepeating, CancelInvoke, IsInvoking, PendingCount)
