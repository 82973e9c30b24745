#pragma once
// The configuration of the Lua binding: which classes scripts may patch and use, which function
// types a script function may become, and which members stay out. Every Lua environment of the game
// is made from it (Make), so it decides what scripts see; a class's entry is its described name.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/script/BindingConfig.h"

class LuaBindingConfig {
public:
    // Classes made patchable beyond those marked PATCHABLE; each must carry the hook.
    static const std::vector<std::string> by_field;
    // Classes whose members scripts may use directly.
    static const std::vector<std::string> ScriptCallableTypes;
    // Function types that a Lua function can be bound to.
    static const std::vector<std::type_index> ScriptCallbackTypes;
    // Members left out of the binding.
    static const std::vector<engine::script::BindingConfig::HiddenMember> BlackList;
    // True for a further member to leave out.
    static bool MethodFilter(const engine::reflect::ClassInfo& cls, const engine::reflect::MethodInfo& method);

    static engine::script::BindingConfig Make();
};
