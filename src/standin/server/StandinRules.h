#pragma once
// The stand-in server's amounts and rules, read from its data file (YAML) into a JSON tree.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace standin {

class StandinRules {
public:
    using Json = nlohmann::ordered_json;

    // Throws std::runtime_error naming the file (and line) when it cannot be read or parsed.
    static StandinRules Load(const std::filesystem::path& file);
    // Plain scalars become booleans, numbers or null as YAML's core schema reads them; quoted ones stay text.
    static StandinRules FromYaml(const std::string& text, const std::string& origin = "rules");

    const Json& Root() const { return root; }
    // The value at a JSON pointer such as "/sys_config/total_amount"; throws naming it when absent.
    const Json& At(std::string_view pointer) const;
    int64_t Integer(std::string_view pointer) const;
    std::string Text(std::string_view pointer) const;
    bool Flag(std::string_view pointer) const;
    // Throws when the value at pointer is absent or not of the kind named ("object", "array",
    // "integer", "number", "text", "flag").
    void Require(std::string_view pointer, std::string_view kind) const;

private:
    Json root;
    std::string origin;
};

}  // namespace standin
