#pragma once
// What a Lua environment lets scripts see of the described classes. A class is open to scripts
// when it is described and either listed as callable or patchable; patch scripts may patch the
// classes that carry the hook or are on the hot-fix list; a script function may only become a
// callback of a listed function type; listed members and filtered methods stay hidden.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/ClassInfo.h"

namespace engine::script {

struct BindingConfig {
    struct HiddenMember {
        std::string type;
        std::string member;
        int overload = -1;  // -1: every overload of the name
    };

    // Classes that patch scripts may patch in addition to those marked patchable. Each must carry
    // the hook on every method: the walk over patchable classes checks that.
    std::vector<std::string> hotfixTypes;
    // Classes whose members scripts may use: fields, static fields and methods.
    std::vector<std::string> callableTypes;
    // Function types a script function may be handed to (std::function<...> of a parameter or field).
    std::vector<std::type_index> callbackTypes;
    std::vector<HiddenMember> hiddenMembers;
    // True for a method to leave out.
    std::function<bool(const reflect::ClassInfo&, const reflect::MethodInfo&)> methodFilter;

    bool Sees(const reflect::ClassInfo& cls) const;
    bool MayPatch(const reflect::ClassInfo& cls) const;
    bool SeesField(const reflect::ClassInfo& owner, const reflect::FieldInfo& field) const;
    bool SeesMethod(const reflect::ClassInfo& owner, const reflect::MethodInfo& method) const;
    bool BindsCallback(std::type_index type) const;
};

}  // namespace engine::script
