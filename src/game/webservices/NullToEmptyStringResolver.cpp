#include "game/webservices/NullToEmptyStringResolver.h"

#include "game/webservices/NullToEmptyStringValueProvider.h"

std::vector<JsonProperty> NullToEmptyStringResolver::CreateProperties(const engine::reflect::ClassInfo& type,
                                                                      MemberSerialization memberSerialization) const {
    std::vector<JsonProperty> properties = DefaultContractResolver::CreateProperties(type, memberSerialization);
    for (auto& p : properties) p.ValueProvider = std::make_shared<NullToEmptyStringValueProvider>(p);
    return properties;
}
