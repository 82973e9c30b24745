#pragma once
// Reads a property as it is, except that a text property holding none reads as the empty text.
#include "game/webservices/JsonProperty.h"

class NullToEmptyStringValueProvider : public IValueProvider {
public:
    explicit NullToEmptyStringValueProvider(JsonProperty property) : _MemberInfo(std::move(property)) {}
    engine::reflect::Value GetValue(const void* target) const override;
    void SetValue(void* target, const engine::reflect::Value& value) const override;

private:
    JsonProperty _MemberInfo;
};
