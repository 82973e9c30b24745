#pragma once
// Two ways for view scripts to attach Lua functions to controls: a toggle's value change, and a
// pointer event of an event trigger.
#include <functional>
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Toggle;
}

class LuaControlExtensions {
    DESCRIBED(LuaControlExtensions)
public:
    // Calls `action` whenever the toggle's value changes; the new value is not passed on.
    static void AddListener(engine::Toggle* toggle, std::function<void()> action);
    // Appends an entry for "OnPointerDown", "OnPointerUp", "OnPointerExit" or "OnPointerEnter" to
    // the object's event trigger (added when it has none); any other type does nothing.
    static void AddEventTrigger(engine::SceneObject* btn, const std::string& type, std::function<void()> action);
};

DESCRIBE_SHARED(LuaControlExtensions, AddListener, AddEventTrigger)
