#pragma once
// Digests and Base64 over bytes or text.
#include <cstdint>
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

// An MD5 taken piece by piece, for data that arrives over time.
class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    // Starts again with no data.
    void Reset();
    void Update(const void* data, size_t size);
    // The digest of the data since the last reset; the stream goes on unchanged.
    Bytes Final() const;

private:
    void* context_;
};

}  // namespace engine
