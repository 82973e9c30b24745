/*
 * Turns described objects into JSON and back by way of their property list. Serialize and Populate
 * both ask the virtual CreateProperties for that list, so a derived resolver changes reading and
 * writing together. Each property carries a provider that accesses the field, and ToJson and
 * FromJson convert the values in between.
 */
#include "game/webservices/DefaultContractResolver.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "game/webservices/FieldValueProvider.h"

namespace {

using engine::reflect::Value;
using Json = DefaultContractResolver::Json;

// Lists are converted element by element through recursion, so one element without a JSON form
// makes the whole call throw.
Json ToJson(const Value& v) {
    switch (v.GetKind()) {
        case Value::Kind::None:
            return nullptr;
        case Value::Kind::Bool:
            return v.AsBool();
        case Value::Kind::Int:
            return v.AsInt();
        case Value::Kind::Number:
            return v.AsNumber();
        case Value::Kind::Text:
            return v.AsText();
        case Value::Kind::List: {
            Json list = Json::array();
            for (const auto& e : v.AsList()) list.push_back(ToJson(e));
            return list;
        }
        default:
            throw std::invalid_argument("a value without a JSON form");
    }
}

Value FromJson(const Json& j) {
    if (j.is_null()) return Value();
    if (j.is_boolean()) return Value(j.get<bool>());
    // Integers must be tested before the general number case, which also accepts them: 5 stays an
    // integer, and only values such as 5.5 become a double.
    if (j.is_number_integer() || j.is_number_unsigned()) return Value(j.get<int64_t>());
    if (j.is_number()) return Value(j.get<double>());
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_array()) {
        engine::reflect::ValueList list;
        for (const auto& e : j) list.push_back(FromJson(e));
        return Value(std::move(list));
    }
    throw std::invalid_argument("a JSON object cannot fill a property");
}

void CollectFields(const engine::reflect::ClassInfo& type, std::vector<const engine::reflect::FieldInfo*>& out) {
    // The recursion reaches the topmost base before any field is added, which puts base fields
    // first in the ordered output.
    if (const engine::reflect::ClassInfo* base = type.Base()) CollectFields(*base, out);
    for (const auto& field : type.fields)
        if (!field.isStatic && field.convertible && field.get && field.set) out.push_back(&field);
}

}  // namespace

JsonProperty DefaultContractResolver::CreateProperty(const engine::reflect::FieldInfo& field) {
    // The property and its provider refer to the field description without copying it, so the
    // class description must outlive them.
    return JsonProperty{field.name, field.type, &field, std::make_shared<FieldValueProvider>(field)};
}

std::vector<JsonProperty> DefaultContractResolver::CreateProperties(const engine::reflect::ClassInfo& type,
                                                                    MemberSerialization) const {
    std::vector<const engine::reflect::FieldInfo*> fields;
    CollectFields(type, fields);
    std::vector<JsonProperty> properties;
    for (const auto* field : fields) properties.push_back(CreateProperty(*field));
    return properties;
}

DefaultContractResolver::Json DefaultContractResolver::Serialize(const engine::reflect::ClassInfo& type,
                                                                 const void* target) const {
    Json out = Json::object();
    for (const auto& p : CreateProperties(type, MemberSerialization::OptOut))
        out[p.PropertyName] = ToJson(p.ValueProvider->GetValue(target));
    return out;
}

void DefaultContractResolver::Populate(const Json& json, const engine::reflect::ClassInfo& type, void* target) const {
    if (!json.is_object()) throw std::invalid_argument("only a JSON object fills an object");
    for (const auto& p : CreateProperties(type, MemberSerialization::OptOut)) {
        auto it = json.find(p.PropertyName);
        // A missing member leaves the field untouched, while an explicit null is passed on as an
        // empty value. If a conversion throws, the properties set before it keep their new values.
        if (it != json.end()) p.ValueProvider->SetValue(target, FromJson(*it));
    }
}
