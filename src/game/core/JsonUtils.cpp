/*
 * Checks a JSON object for required keys and reads single members as text, float or int, falling
 * back to the caller's default when the value is not an object or lacks the key.
 */
#include "game/core/JsonUtils.h"

#include <nlohmann/json.hpp>

#include "game/core/Util.h"

bool JsonUtils::IsDataContainkeys(const Json& data, const std::vector<std::string>& keys) {
    std::string ret;
    return IsDataContainkeys(data, ret, keys);
}

bool JsonUtils::IsDataContainkeys(const Json& data, std::string& ret, const std::vector<std::string>& keys) {
    ret.clear();
    // An empty key list gives false before the type check, so it does not throw even for a
    // non-object.
    if (keys.empty()) return false;
    if (!data.is_object()) throw std::invalid_argument("not a JSON object");
    for (size_t i = 0; i < keys.size(); ++i) {
        if (data.contains(keys[i])) continue;
        ret += keys[i];
        if (keys[i] != keys.back()) ret += ", ";
    }
    return ret.empty();
}

std::string JsonUtils::TryGetValue(const Json& data, const std::string& key, const std::string& defaultValue) {
    if (!data.is_object() || !data.contains(key)) return defaultValue;
    return Util::GetString(data[key]);
}

float JsonUtils::TryGetValue(const Json& data, const std::string& key, float defaultValue) {
    if (!data.is_object() || !data.contains(key)) return defaultValue;
    // The default covers only a missing key: std::stof throws when the member's text does not
    // start with a number.
    return std::stof(Util::GetString(data[key]));
}

int JsonUtils::TryGetValue(const Json& data, const std::string& key, int defaultValue) {
    if (!data.is_object() || !data.contains(key)) return defaultValue;
    return Util::GetInt(Util::GetString(data[key]));
}

DEFINE_DESCRIPTION(JsonUtils)
