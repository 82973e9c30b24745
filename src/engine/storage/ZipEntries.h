#pragma once
// Reads the entries of a ZIP archive whole into memory, by name (office documents, for one). The
// archive is opened read-only, so others may read it at the same time.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine::storage {

class ZipReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipEntries {
public:
    // Throws ZipReadError when the file is missing or is no readable archive.
    explicit ZipEntries(const std::filesystem::path& file);
    ZipEntries(const ZipEntries&) = delete;
    ZipEntries& operator=(const ZipEntries&) = delete;
    ~ZipEntries();

    std::vector<std::string> Names() const;
    // The entry's bytes; none when there is no entry of that name. Throws ZipReadError when the
    // entry cannot be read or is larger than kMaxEntryBytes.
    std::optional<std::string> Read(std::string_view name) const;

    static constexpr uint64_t kMaxEntryBytes = 64ull << 20;

private:
    std::string path_;
    ::zip* archive_ = nullptr;
};

}  // namespace engine::storage
