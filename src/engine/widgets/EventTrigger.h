/*
 * Each pointer handler hands its id to Raise, which runs the matching entries, while PointerEvents
 * reports only the events that have an entry, so the others can go to a parent.
 */
#pragma once
// Raises template-bound events when the pointer enters, leaves, goes down, up, or clicks on its object.
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

struct EventTriggerEntry {
    // The values index the bit table in PointerEvents, so both must keep the same order.
    enum Id { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4 };
    int eventID = PointerClick;
    Event callback;
};

class EventTrigger : public Component, public PointerHandler {
    DESCRIBED(EventTrigger, Component)
public:
    // Read afresh on each call, so entries may change at run time; several may share an id and run
    // in list order.
    std::vector<EventTriggerEntry> triggers;

    uint32_t PointerEvents() const override;
    void OnPointerEnter(PointerEventData&) override { Raise(EventTriggerEntry::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Raise(EventTriggerEntry::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Raise(EventTriggerEntry::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Raise(EventTriggerEntry::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Raise(EventTriggerEntry::PointerClick); }

private:
    void Raise(int id);
};

}  // namespace engine

DESCRIBE_SHARED(engine::EventTriggerEntry, eventID, callback)
DESCRIBE_SHARED(engine::EventTrigger, triggers)
