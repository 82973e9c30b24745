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
    // No package of the game comes near this; a damaged header or stream could otherwise make the
    // decoder fill the memory.
    static constexpr uint64_t kMostUnpacked = uint64_t(256) << 20;
    static constexpr uint64_t kMostDecoderMemory = uint64_t(256) << 20;

    // Throws ArchiveError on a damaged or cut stream, and on one that declares or unpacks to more
    // than `most` bytes.
    static std::vector<uint8_t> Decode(std::span<const uint8_t> packed, uint64_t most = kMostUnpacked);
    static std::vector<uint8_t> DecodeFile(const std::filesystem::path& file);

    static constexpr size_t kHeaderSize = 13;
};

}  // namespace engine::storage
