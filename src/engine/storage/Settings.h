#pragma once
// Stored settings: int, float and text values under text keys, kept in the profile. Every write is
// on disk before the call returns, so a setting once written survives the process being killed.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Settings {
public:
    // Opens (or creates) the settings file. A file that cannot be read as settings is moved aside
    // to "<name>.unreadable-<time>" and a fresh one is made; the message says so. Throws when the
    // folder cannot be written at all.
    static void Open(const std::filesystem::path& file);
    static void Close();
    static bool IsOpen();

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes are immediate; kept for callers that ask for it.
    static void Save() {}

    // The message of the last Open that had to set a file aside, if any.
    static std::optional<std::string> LastRecovery();
};

}  // namespace engine
