#pragma once
// Decodes data in the stand-alone LZMA format: 5 property bytes, a 64-bit little-endian size (all bits set when
// not given), then the compressed stream, as "xz --format=lzma" writes it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine::storage {

class LzmaAlone {
public:
    // Throws ArchiveError on a damaged or cut stream.
    static std::vector<uint8_t> Decode(std::span<const uint8_t> packed);
    static std::vector<uint8_t> DecodeFile(const std::filesystem::path& file);

    static constexpr size_t kHeaderSize = 13;
};

}  // namespace engine::storage
