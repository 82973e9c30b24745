/*
 * Computes the 20-byte digest with OpenSSL's one-shot EVP call and turns it into text. Both Hex
 * overloads go through Digest and then ToHex, and no state is kept between calls.
 */
#include "engine/storage/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine::storage {

std::array<uint8_t, Sha1::kSize> Sha1::Digest(std::span<const uint8_t> data) {
    std::array<uint8_t, kSize> out{};
    unsigned int size = 0;
    // An unexpected length counts as failure too, so out is returned only when fully filled.
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, EVP_sha1(), nullptr) != 1 || size != kSize)
        throw std::runtime_error("SHA-1 digest failed");
    return out;
}

std::string Sha1::Hex(std::span<const uint8_t> data) {
    auto d = Digest(data);
    return ToHex(d);
}

std::string Sha1::Hex(std::string_view text) {
    return Hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Sha1::ToHex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first: 0x3f gives "3", then "f".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

}  // namespace engine::storage
