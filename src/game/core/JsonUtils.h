#pragma once
// Member checks and defaulted reads on a JSON object, for the side web clients.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/reflect/Describe.h"

class JsonUtils {
    DESCRIBED(JsonUtils)
public:
    using Json = nlohmann::ordered_json;

    static bool IsDataContainkeys(const Json& data, const std::vector<std::string>& keys);
    // `ret` lists the missing keys, each followed by ", " unless it is the last of `keys`.
    static bool IsDataContainkeys(const Json& data, std::string& ret, const std::vector<std::string>& keys);
    static std::string TryGetValue(const Json& data, const std::string& key, const std::string& defaultValue);
    static float TryGetValue(const Json& data, const std::string& key, float defaultValue);
    static int TryGetValue(const Json& data, const std::string& key, int defaultValue);
};

DESCRIBE_SHARED(JsonUtils)
