/*
 * Holds the checks that the templates of EventMgr run before touching a listener list: they
 * compare the stored type with the caller's, log a mismatch and refuse it.
 */
#include "game/core/EventMgr.h"

size_t EventMgr::Entry::Size() const {
    return size && list.has_value() ? size(list) : 0;
}

bool EventMgr::IsAddListener(GameEvents eventType, const std::type_info& handlerType) {
    auto& entry = eventTable[eventType];
    // An event without listeners takes any signature. Dropping the old list lets List build one of
    // the new type.
    if (entry.Size() == 0) {
        entry.list.reset();
        return true;
    }
    if (entry.type != std::type_index(handlerType)) {
        Modules::LogError("Event Type of discrepancy handler!");
        return false;
    }
    return true;
}

bool EventMgr::IsRemoveListener(GameEvents eventType, const std::type_info& handlerType) {
    auto it = eventTable.find(eventType);
    if (it == eventTable.end()) {
        Modules::LogError("EventType is Null!");
        return false;
    }
    if (it->second.Size() == 0) {
        Modules::LogError("Event is Null!");
        return false;
    }
    if (it->second.type != std::type_index(handlerType)) {
        Modules::LogError("Event Type of discrepancy handler!");
        return false;
    }
    return true;
}
