#pragma once
// One property of a JSON contract: its name and type, the described field behind it, and the
// provider that reads and writes it.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/reflect/ClassInfo.h"
#include "game/webservices/IValueProvider.h"

struct JsonProperty {
    std::string PropertyName;
    std::type_index PropertyType = typeid(void);
    const engine::reflect::FieldInfo* field = nullptr;
    std::shared_ptr<IValueProvider> ValueProvider;
};
