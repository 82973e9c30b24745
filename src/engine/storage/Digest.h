#pragma once
// Digests and Base64 over bytes or text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

class Digest {
public:
    static Bytes Md5(std::string_view data);
    static Bytes Sha1(std::string_view data);
    static Bytes Sha256(std::string_view data);
    // The MD5 of a file's first `length` bytes (all of it when negative), read in blocks; none when it cannot be
    // read or is shorter.
    static std::optional<Bytes> Md5OfFile(const std::string& path, int64_t length = -1);
    // Lower-case hexadecimal, two digits a byte.
    static std::string Hex(const Bytes& digest);
    static std::string Md5Hex(std::string_view data) { return Hex(Md5(data)); }
    static std::string Sha1Hex(std::string_view data) { return Hex(Sha1(data)); }

    static std::string Base64Encode(std::string_view data);
    // Throws std::invalid_argument on a malformed text.
    static Bytes Base64Decode(std::string_view text);

    static std::string_view AsText(const Bytes& b) {
        return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
    }
};

}  // namespace engine
