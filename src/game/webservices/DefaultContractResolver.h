#pragma once
// The JSON contract of described classes: which properties an object has and how each is read and
// written, for the JSON reader and writer below. Derived resolvers change the properties it makes.
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "game/webservices/JsonProperty.h"

class DefaultContractResolver {
public:
    using Json = nlohmann::ordered_json;
    // Which members count; every described class serialises its convertible fields, so all three
    // give the same properties.
    enum class MemberSerialization { OptOut, OptIn, Fields };

    virtual ~DefaultContractResolver() = default;
    // The convertible instance fields of `type`, its bases' first, each read and written as it is.
    virtual std::vector<JsonProperty> CreateProperties(const engine::reflect::ClassInfo& type,
                                                       MemberSerialization memberSerialization) const;

    // The writer: one member per property; a property that is none is written as null. Throws for a
    // value that has no JSON form (an object, a function).
    Json Serialize(const engine::reflect::ClassInfo& type, const void* target) const;
    // The reader: each member that names a property sets it; others are ignored.
    void Populate(const Json& json, const engine::reflect::ClassInfo& type, void* target) const;

protected:
    static JsonProperty CreateProperty(const engine::reflect::FieldInfo& field);
};
