#pragma once
// Blocking reads of local addresses: "file://PATH", the package's "jar:file://PACKAGE!/assets/NAME",
// the package's load form "PACKAGE!assets/NAME", or a plain path. Meant for small files: scripts,
// configuration texts and existence checks.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::storage {

class LocalFile {
public:
    // The file that an address names; none for an address of another kind, and for a package
    // address whose NAME leads outside the package folder.
    static std::optional<std::filesystem::path> ToPath(std::string_view address);
    // The whole file; none when the address names no readable file.
    static std::optional<std::vector<uint8_t>> Read(std::string_view address, std::string* error = nullptr);
    // True when the address names a regular file that can be opened for reading.
    static bool IsReadable(std::string_view address);
};

}  // namespace engine::storage
