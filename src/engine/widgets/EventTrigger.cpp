/*
 * Reports which pointer events the entries ask for and invokes the callbacks of those that match.
 */
#include "engine/widgets/EventTrigger.h"

namespace engine {

uint32_t EventTrigger::PointerEvents() const {
    // Ordered as EventTriggerEntry::Id: entries 2 and 4 give Down | Click, and ids outside 0 to 4
    // add nothing.
    static const uint32_t kBits[] = {Enter, Exit, Down, Up, Click};
    uint32_t bits = 0;
    for (const auto& t : triggers)
        if (t.eventID >= 0 && t.eventID < 5) bits |= kBits[t.eventID];
    return bits;
}

void EventTrigger::Raise(int id) {
    // By index: a callback may change the entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == id) triggers[i].callback.Invoke();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::EventTriggerEntry)
DEFINE_DESCRIPTION(engine::EventTrigger)
