#pragma once
// SHA-1 digests written as lower-case hexadecimal text: bundle file names and content hashes.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine::storage {

class Sha1 {
public:
    static constexpr size_t kSize = 20;

    static std::array<uint8_t, kSize> Digest(std::span<const uint8_t> data);
    // 40 lower-case hexadecimal digits.
    static std::string Hex(std::span<const uint8_t> data);
    static std::string Hex(std::string_view text);
    // Each byte as two lower-case hexadecimal digits; the empty text for no bytes.
    static std::string ToHex(std::span<const uint8_t> bytes);
};

}  // namespace engine::storage
