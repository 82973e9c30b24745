#pragma once
// Routines: work that spans frames, written as C++ coroutines.
//
//     engine::Routine Countdown(int n) {
//         while (n-- > 0) co_await engine::WaitSeconds(1);
//     }
//     StartRoutine(this, Countdown(3));   // runs to its first wait inside this call
//
// Every routine has an owning component and ends with it: hiding or disabling the owner ends it,
// and starting one on a hidden owner logs and does nothing. Awaiting a Routine waits for it to end.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // When to resume: a condition checked once per frame in the timers phase (or at frame end).
        std::function<bool()> ready;
        bool atEndOfFrame = false;
        bool done = false;
        std::exception_ptr error;
        Handle child;  // a routine this one is awaiting
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.promise().done; }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume();

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits: each suspends the routine until its condition holds at a later frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().ready = condition; }
    void await_resume() const noexcept {}
};
WaitUntil NextFrame();
WaitUntil WaitSeconds(double seconds);      // game time; stands still while paused
WaitUntil WaitRealSeconds(double seconds);  // real time
WaitUntil WaitFrames(int frames);
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        h.promise().atEndOfFrame = true;
        h.promise().ready = [] { return true; };
    }
    void await_resume() const noexcept {}
};

// A handle to a started routine, for StopRoutine.
using RoutineId = uint64_t;

// Starts `routine` owned by `owner`; 0 when the owner is hidden (logged) or the routine ended at once.
RoutineId StartRoutine(Component* owner, Routine routine);
void StopRoutine(RoutineId id);
void StopAllRoutines(Component* owner);
bool IsRoutineRunning(RoutineId id);
// Ends every routine, whoever owns it, freeing their frames; the program calls it as it shuts down,
// since no later frame would sweep the routines of the objects it has just destroyed.
void StopEveryRoutine();
// How many routines are alive (tests and leak checks).
size_t RunningRoutineCount();

// Installs the routine steps into the scene's phases; the engine calls this once.
void InstallRoutines();

namespace reflect::detail {
template <>
struct IsRoutineResult<Routine> : std::true_type {};
}  // namespace reflect::detail

}  // namespace engine

// Routines cross as Values (routine methods are patched and called by scripts).
#include "engine/script/RoutineValue.h"  // IWYU pragma: export
