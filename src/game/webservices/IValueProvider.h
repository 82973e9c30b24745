#pragma once
// How a JSON contract reads and writes one property of an object.
#include "engine/reflect/Value.h"

class IValueProvider {
public:
    virtual ~IValueProvider() = default;
    virtual engine::reflect::Value GetValue(const void* target) const = 0;
    virtual void SetValue(void* target, const engine::reflect::Value& value) const = 0;
};
