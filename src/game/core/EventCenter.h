/*
 * Maps each event name to one EventInfo, whose concrete type records the signature. Adding to,
 * removing from or triggering an existing event casts its entry to the EventInfo of the caller's
 * argument types, and a failed cast ends the call without a log. An entry stays after its last
 * listener is removed, so its signature holds until Clear.
 */
#pragma once
// String-keyed events with no argument or one argument. An event's signature is fixed by its
// first listener; calls with another signature leave that event alone.
#include <map>
#include <memory>
#include <string>

#include "game/core/BaseManager.h"
#include "game/core/EventInfo.h"

namespace ProjectBase {

class EventCenter : public BaseManager<EventCenter> {
public:
    std::map<std::string, std::unique_ptr<IEventInfo>> eventDic;

    template <class... T>
    void AddEventListener(const std::string& name, Callback<T...> action) {
        auto it = eventDic.find(name);
        if (it == eventDic.end()) {
            eventDic.emplace(name, std::make_unique<EventInfo<T...>>(std::move(action)));
            return;
        }
        if (auto* info = dynamic_cast<EventInfo<T...>*>(it->second.get())) info->Add(std::move(action));
    }

    template <class... T>
    void RemoveEventListener(const std::string& name, const Callback<T...>& action) {
        auto it = eventDic.find(name);
        if (it == eventDic.end()) return;
        if (auto* info = dynamic_cast<EventInfo<T...>*>(it->second.get())) info->Remove(action);
    }

    // T comes from the arguments unless given: triggering with 1 looks for int listeners and
    // passes over a float event.
    template <class... T>
    void EventTrigger(const std::string& name, T... info) {
        auto it = eventDic.find(name);
        if (it == eventDic.end()) return;
        auto* entry = dynamic_cast<EventInfo<T...>*>(it->second.get());
        if (entry && !entry->actions.empty()) entry->Invoke(info...);
    }

    void Clear() { eventDic.clear(); }
};

}  // namespace ProjectBase
