#include "game/content/LuaControlExtensions.h"

#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Toggle.h"

void LuaControlExtensions::AddListener(engine::Toggle* toggle, std::function<void()> action) {
    if (!toggle || !action) return;
    toggle->onValueChanged.AddListener(std::move(action));
}

void LuaControlExtensions::AddEventTrigger(engine::SceneObject* btn, const std::string& type,
                                           std::function<void()> action) {
    if (!btn || !action) return;
    int id = -1;
    if (type == "OnPointerDown") id = engine::EventTriggerEntry::PointerDown;
    if (type == "OnPointerUp") id = engine::EventTriggerEntry::PointerUp;
    if (type == "OnPointerExit") id = engine::EventTriggerEntry::PointerExit;
    if (type == "OnPointerEnter") id = engine::EventTriggerEntry::PointerEnter;
    if (id < 0) return;
    auto* trigger = btn->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = &btn->AddComponent<engine::EventTrigger>();
    engine::EventTriggerEntry entry;
    entry.eventID = id;
    entry.callback.AddListener(std::move(action));
    trigger->triggers.push_back(std::move(entry));
}

DEFINE_DESCRIPTION(LuaControlExtensions)
