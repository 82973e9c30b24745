#pragma once
// The listeners of one named event of ProjectBase::EventCenter, all of one signature: no argument
// (EventInfo<>) or one argument of type T (EventInfo<T>).
#include <algorithm>
#include <vector>

#include "game/core/Callback.h"
#include "game/core/IEventInfo.h"

namespace ProjectBase {

template <class... T>
class EventInfo : public IEventInfo {
public:
    explicit EventInfo(Callback<T...> action) { actions.push_back(std::move(action)); }

    std::vector<Callback<T...>> actions;

    void Add(Callback<T...> action) { actions.push_back(std::move(action)); }
    // Takes out the last listener equal to `action` (same object and method).
    void Remove(const Callback<T...>& action) {
        auto it = std::find(actions.rbegin(), actions.rend(), action);
        if (it != actions.rend()) actions.erase(std::next(it).base());
    }
    void Invoke(T... args) const {
        // A copy: a listener may add or remove listeners while the list runs.
        std::vector<Callback<T...>> calls = actions;
        for (const auto& call : calls) call(args...);
    }
};

}  // namespace ProjectBase
