/*
 * Decides by searching the configured lists which classes, members and callback types are open to
 * scripts. Sees builds on MayPatch, so a patchable class is visible without being listed as
 * callable.
 */
#include "engine/script/BindingConfig.h"

#include <algorithm>

namespace engine::script {
namespace {
bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

bool BindingConfig::Sees(const reflect::ClassInfo& cls) const {
    // The registry must lead back from the type to this very ClassInfo, so a second description of
    // the same type stays invisible even if its name is listed.
    return reflect::Registry::Find(cls.type) == &cls && (Listed(callableTypes, cls.name) || MayPatch(cls));
}

bool BindingConfig::MayPatch(const reflect::ClassInfo& cls) const {
    return cls.patchable || Listed(hotfixTypes, cls.name);
}

bool BindingConfig::SeesField(const reflect::ClassInfo& owner, const reflect::FieldInfo& field) const {
    // The overload number plays no part for fields.
    return std::none_of(hiddenMembers.begin(), hiddenMembers.end(),
                        [&](const HiddenMember& h) { return h.type == owner.name && h.member == field.name; });
}

bool BindingConfig::SeesMethod(const reflect::ClassInfo& owner, const reflect::MethodInfo& method) const {
    bool hidden = std::any_of(hiddenMembers.begin(), hiddenMembers.end(), [&](const HiddenMember& h) {
        // An entry with overload 1 hides that overload and leaves overload 0 open.
        return h.type == owner.name && h.member == method.name && (h.overload < 0 || h.overload == method.overload);
    });
    return !hidden && !(methodFilter && methodFilter(owner, method));
}

bool BindingConfig::BindsCallback(std::type_index type) const {
    return std::find(callbackTypes.begin(), callbackTypes.end(), type) != callbackTypes.end();
}

}  // namespace engine::script
