#pragma once
// A routine of the updater's tool set, resumed once per frame by its owner: `co_await NextFrame{}` waits for the
// next frame, `co_await other` runs another routine to its end, and an exception ends the routine and reaches the
// caller of Resume.
#include <coroutine>
#include <exception>
#include <utility>

namespace game::bundlekit {

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

class StepRoutine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> child;   // the routine this one awaits, if any
        std::coroutine_handle<promise_type> parent;  // the routine that awaits this one, if any
        std::exception_ptr error;

        StepRoutine get_return_object() {
            return StepRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) const noexcept {
                auto parent = h.promise().parent;
                if (!parent) return std::noop_coroutine();
                parent.promise().child = {};
                return parent;
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    struct Awaiter {
        std::coroutine_handle<promise_type> routine;
        bool await_ready() const noexcept { return !routine || routine.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) const noexcept {
            routine.promise().parent = awaiting;
            awaiting.promise().child = routine;
            return routine;
        }
        void await_resume() const {
            if (routine && routine.promise().error) std::rethrow_exception(routine.promise().error);
        }
    };

    StepRoutine() = default;
    explicit StepRoutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    StepRoutine(StepRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    StepRoutine& operator=(StepRoutine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    StepRoutine(const StepRoutine&) = delete;
    StepRoutine& operator=(const StepRoutine&) = delete;
    // Destroying a routine that has not ended stops it, and every routine it awaits, where it waits.
    ~StepRoutine() {
        if (handle_) handle_.destroy();
    }

    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

    // Runs the routine up to its next frame wait or its end; returns whether it still runs. Rethrows an error
    // that ended it.
    bool Resume() {
        if (!handle_ || handle_.done()) return false;
        auto leaf = handle_;
        while (leaf.promise().child) leaf = leaf.promise().child;
        leaf.resume();
        if (handle_.done() && handle_.promise().error)
            std::rethrow_exception(std::exchange(handle_.promise().error, {}));
        return !handle_.done();
    }
    bool IsDone() const { return !handle_ || handle_.done(); }

    // Runs a routine to its end at once, as a blocking call does.
    static void RunToEnd(StepRoutine routine) {
        while (routine.Resume()) {
        }
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace game::bundlekit
