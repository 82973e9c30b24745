#include "engine/storage/Digest.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {
Bytes Hash(const EVP_MD* md, std::string_view data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1)
        throw std::runtime_error("digest failed");
    out.resize(len);
    return out;
}
}  // namespace

Bytes Digest::Md5(std::string_view data) {
    return Hash(EVP_md5(), data);
}
Bytes Digest::Sha1(std::string_view data) {
    return Hash(EVP_sha1(), data);
}
Bytes Digest::Sha256(std::string_view data) {
    return Hash(EVP_sha256(), data);
}

std::optional<Bytes> Digest::Md5OfFile(const std::string& path, int64_t length) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
    constexpr size_t kBlock = 64 * 1024;
    std::vector<char> block(kBlock);
    int64_t left = length;
    while (in && left != 0) {
        size_t want = left < 0 ? block.size() : static_cast<size_t>(std::min<int64_t>(left, kBlock));
        in.read(block.data(), static_cast<std::streamsize>(want));
        auto got = static_cast<size_t>(in.gcount());
        if (got > 0 && EVP_DigestUpdate(context.get(), block.data(), got) != 1) return std::nullopt;
        if (left > 0) left -= static_cast<int64_t>(got);
    }
    if (in.bad() || left > 0) return std::nullopt;
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(context.get(), out.data(), &len) != 1) return std::nullopt;
    out.resize(len);
    return out;
}

std::string Digest::Hex(const Bytes& digest) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::string Digest::Base64Encode(std::string_view data) {
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    out.resize(n);
    return out;
}

Bytes Digest::Base64Decode(std::string_view text) {
    std::string clean;
    for (char c : text)
        if (c != '\n' && c != '\r' && c != ' ') clean.push_back(c);
    if (clean.size() % 4 != 0) throw std::invalid_argument("base64 text of a bad length");
    Bytes out(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) throw std::invalid_argument("malformed base64 text");
    size_t pad = 0;
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace engine
