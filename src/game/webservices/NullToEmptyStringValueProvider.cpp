#include "game/webservices/NullToEmptyStringValueProvider.h"

#include <optional>
#include <string>

namespace {

bool IsText(std::type_index type) {
    return type == typeid(std::string) || type == typeid(std::optional<std::string>);
}

}  // namespace

engine::reflect::Value NullToEmptyStringValueProvider::GetValue(const void* target) const {
    engine::reflect::Value v = _MemberInfo.field->get(target);
    if (IsText(_MemberInfo.PropertyType) && v.IsNone()) return engine::reflect::Value(std::string());
    return v;
}

void NullToEmptyStringValueProvider::SetValue(void* target, const engine::reflect::Value& value) const {
    _MemberInfo.field->set(target, value);
}
