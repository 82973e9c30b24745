#pragma once
// Writes a bundle file (see Bundle): the entries, the first of them the main asset, and the
// manifest. The same entries always give the same bytes, so a bundle's hash follows its content.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Bundle.h"

namespace engine::storage {

class BundleWriter {
public:
    // Entry names must be unique; the first entry added is the main asset.
    void Add(std::string name, std::string kind, std::vector<uint8_t> bytes);
    const std::vector<Bundle::Entry>& Entries() const { return entries_; }

    // The bundle file's bytes. Throws BundleError.
    std::vector<uint8_t> ToBytes() const;
    // Writes the file whole (WholeFile). Throws BundleError.
    void WriteFile(const std::filesystem::path& path) const;

private:
    std::vector<Bundle::Entry> entries_;
};

}  // namespace engine::storage
