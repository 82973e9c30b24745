#pragma once
// An event that templates can bind: persistent calls (a target and a method name, with an optional
// argument) written in the template, and listeners added by code. Buttons, toggles, sliders and
// event triggers raise one.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"

namespace engine {

struct PersistentCall {
    Ref<Object> target;  // a component, or a scene object (then every component that has the method)
    std::string method;
    reflect::Value argument;  // none: the method takes the event's own argument, or nothing
};

class Event {
public:
    std::vector<PersistentCall> calls;

    Event() = default;
    // A copy keeps the template's calls; listeners belong to the code that added them.
    Event(const Event& other) : calls(other.calls) {}
    Event& operator=(const Event& other) {
        calls = other.calls;
        return *this;
    }
    // A move is the same event in a new place: its listeners go with it.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    int AddListener(std::function<void(const reflect::Value&)> listener);
    int AddListener(std::function<void()> listener);
    void RemoveListener(int handle);
    void RemoveAllListeners();
    size_t ListenerCount() const { return listeners_.size(); }
    // Persistent calls first, then listeners in the order added. Each call is guarded.
    void Invoke(const reflect::Value& argument = {}) const;

private:
    struct Listener {
        int id;
        std::function<void(const reflect::Value&)> call;
    };
    std::vector<Listener> listeners_;
    int next_ = 1;
};

// Calls `method` on `target` (a component, or each component of a scene object) with the given
// arguments; false when nothing had such a method.
bool CallByName(Object* target, std::string_view method, const std::vector<reflect::Value>& args);

}  // namespace engine

DESCRIBE_SHARED(engine::PersistentCall, target, method, argument)
DESCRIBE_SHARED(engine::Event, calls)
