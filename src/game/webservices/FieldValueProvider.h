#pragma once
// The default provider of a JSON property: reads and writes the described field as it is.
#include "engine/reflect/ClassInfo.h"
#include "game/webservices/IValueProvider.h"

class FieldValueProvider : public IValueProvider {
public:
    explicit FieldValueProvider(const engine::reflect::FieldInfo& field) : field_(field) {}
    engine::reflect::Value GetValue(const void* target) const override { return field_.get(target); }
    void SetValue(void* target, const engine::reflect::Value& value) const override { field_.set(target, value); }

private:
    const engine::reflect::FieldInfo& field_;
};
