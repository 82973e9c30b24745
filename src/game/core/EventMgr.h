/*
 * Stores listener lists of different signatures in one static map by keeping each vector in a
 * std::any beside its type. AddListener and RemoveListener first pass a check that compares this
 * type, and Broadcast compares it itself, so List can cast without throwing. A call with the wrong
 * signature logs an error and changes nothing.
 */
#pragma once
// The game's typed publish-and-subscribe table. All listeners of one event share one signature,
// fixed by the first one added until the event has none left.
#include <any>
#include <map>
#include <typeindex>
#include <vector>

#include "game/core/Callback.h"
#include "game/core/Modules.h"

enum class GameEvents { GoodBoom = 0, KnifeShow = 1, KnifeSelected = 2 };

class EventMgr {
public:
    template <class... T>
    static void AddListener(GameEvents eventType, Callback<T...> handler) {
        if (!IsAddListener(eventType, typeid(Callback<T...>))) return;
        auto& entry = eventTable[eventType];
        // IsAddListener has just confirmed the type or emptied the entry, so this never relabels a
        // list that holds listeners.
        entry.type = typeid(Callback<T...>);
        List<T...>(entry).push_back(std::move(handler));
    }

    template <class... T>
    static void RemoveListener(GameEvents eventType, Callback<T...> handler) {
        if (!IsRemoveListener(eventType, typeid(Callback<T...>))) return;
        auto& entry = eventTable[eventType];
        auto& list = List<T...>(entry);
        // Searches from the end, so of equal listeners the newest goes; std::next(it).base() is
        // the forward iterator to the same element.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it == handler) {
                list.erase(std::next(it).base());
                break;
            }
        }
        if (list.empty()) eventTable.erase(eventType);
    }

    // T is deduced from the arguments, so they must match the listeners exactly: an int doesn't
    // reach float listeners.
    template <class... T>
    static void Broadcast(GameEvents eventType, T... argl) {
        auto it = eventTable.find(eventType);
        if (it == eventTable.end()) return;
        if (it->second.type != typeid(Callback<T...>)) {
            Modules::LogError("EventType Is Null!");
            return;
        }
        // A copy: a listener may add or remove listeners while it runs.
        auto list = List<T...>(it->second);
        for (auto& l : list) l(argl...);
    }

    static bool IsAddListener(GameEvents eventType, const std::type_info& handlerType);
    static bool IsRemoveListener(GameEvents eventType, const std::type_info& handlerType);

private:
    struct Entry {
        std::type_index type = typeid(void);
        std::any list;  // std::vector<Callback<T...>>
        size_t Size() const;
        // Set by List, which knows the vector type, so that non-template code can count the
        // listeners.
        size_t (*size)(const std::any&) = nullptr;
    };
    template <class... T>
    static std::vector<Callback<T...>>& List(Entry& e) {
        if (!e.list.has_value()) {
            e.list = std::vector<Callback<T...>>();
            e.size = [](const std::any& a) { return std::any_cast<const std::vector<Callback<T...>>&>(a).size(); };
        }
        return std::any_cast<std::vector<Callback<T...>>&>(e.list);
    }
    static inline std::map<GameEvents, Entry> eventTable;
};
