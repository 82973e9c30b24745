#pragma once
// Build settings: the packaged settings file of the application (TOML), with a player's
// configuration file laid over it. Keys such as "api-url", "score-url", "app-secret" and
// "script-public-key". Values are text; a missing key reads as the fallback.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

class BuildSettings {
public:
    // Reads a TOML file of plain keys; later files override earlier ones. Throws std::runtime_error
    // with the file's name and the line on a malformed file.
    static void Load(const std::filesystem::path& file);
    static void LoadText(const std::string& toml, const std::string& name);
    static std::string Get(const std::string& key, const std::string& fallback = "");
    static bool Has(const std::string& key);
    static void Set(const std::string& key, std::string value);
    static void Clear();
    static const std::map<std::string, std::string>& All();
};

}  // namespace engine
