#pragma once
// Reads and writes files whole: a write lands completely or not at all, so an interrupted write
// never leaves a part of a file where a reader would take it for the real thing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::storage {

class WholeFile {
public:
    // Writes into a temporary file beside `path`, flushes it to the disk, then renames it over
    // `path`. The folder must exist. False (with the reason in `error`) when anything fails; the old
    // file, if any, is then untouched and no temporary file is left.
    static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
    static bool Write(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);
    // The whole content of a regular file; none when it cannot be read.
    static std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace engine::storage
