/*
 * Raises an event to its bound calls and then to its listeners, and finds methods by name through
 * class descriptions. Invoke walks copies of both lists, so a handler may change the event while
 * it runs; a listener removed by another listener still gets the current call.
 */
#include "engine/scene/Event.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

int Event::AddListener(std::function<void(const reflect::Value&)> listener) {
    listeners_.push_back({next_, std::move(listener)});
    return next_++;
}

int Event::AddListener(std::function<void()> listener) {
    return AddListener([l = std::move(listener)](const reflect::Value&) { l(); });
}

void Event::RemoveListener(int handle) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.id == handle; });
}

void Event::RemoveAllListeners() {
    listeners_.clear();
}

void Event::Invoke(const reflect::Value& argument) const {
    auto persistent = calls;
    for (auto& call : persistent) {
        std::vector<reflect::Value> args;
        // An argument bound in the template wins over the event's own.
        args.push_back(call.argument.IsNone() ? argument : call.argument);
        Guarded("event", call.target.Get(), [&] {
            // Tries the method with one argument, then with none. On a scene object the second try
            // happens only if no component took the first.
            if (CallByName(call.target.Get(), call.method, args) || CallByName(call.target.Get(), call.method, {}))
                return;
            // A bound call that reaches nothing is a broken link in the content, not a quiet no-op.
            throw std::runtime_error(fmt::format("bound call {} reaches no method on {}", call.method,
                                                 call.target ? call.target->GetName() : std::string("nothing")));
        });
    }
    // Copied after the bound calls have run, so a listener one of them adds is called in this same
    // raise.
    auto copy = listeners_;
    for (auto& l : copy) Guarded("event listener", nullptr, [&] { l.call(argument); });
}

namespace {
bool CallOn(Object* obj, std::string_view method, const std::vector<reflect::Value>& args) {
    const reflect::ClassInfo* cls = obj->GetClass();
    if (!cls) return false;
    const reflect::ClassInfo* owner = nullptr;
    for (const reflect::MethodInfo* m : cls->FindMethods(method, &owner)) {
        // Overloads are told apart by argument count alone; the first match that can be invoked is
        // used.
        if (m->arity != static_cast<int>(args.size()) || !m->invoke) continue;
        // The method expects a pointer to the class that owns it, which may be a base of the
        // object's class.
        void* self = m->isStatic ? nullptr : owner->fromObject(obj);
        m->invoke(self, args);
        return true;
    }
    return false;
}
}  // namespace

bool CallByName(Object* target, std::string_view method, const std::vector<reflect::Value>& args) {
    // A null target counts as not found, which Invoke turns into a logged fault.
    if (!target) return false;
    if (auto* so = dynamic_cast<SceneObject*>(target)) {
        bool any = false;
        // The list is gathered first because a called method may add or remove components and
        // upset a walk over the live list.
        std::vector<Ref<Component>> comps;
        for (auto& c : so->Components()) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c && CallOn(c.Get(), method, args)) any = true;
        return any;
    }
    return CallOn(target, method, args);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::PersistentCall)
DEFINE_DESCRIPTION(engine::Event)
