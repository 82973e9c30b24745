#pragma once
// A JSON contract that writes text properties holding none as empty texts.
#include "game/webservices/DefaultContractResolver.h"

class NullToEmptyStringResolver : public DefaultContractResolver {
public:
    std::vector<JsonProperty> CreateProperties(const engine::reflect::ClassInfo& type,
                                               MemberSerialization memberSerialization) const override;
};
