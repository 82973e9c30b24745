/*
 * Computes one-shot digests and Base64 through OpenSSL's EVP calls, and keeps an MD5 that grows
 * piece by piece. The one-shot digests share a helper that differs only in the algorithm handed to
 * it. The stream owns an OpenSSL context held as a void pointer, so the header needs no OpenSSL
 * include. A digest call that fails throws std::runtime_error, while malformed Base64 throws
 * std::invalid_argument.
 */
#include "engine/storage/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {
Bytes Hash(const EVP_MD* md, std::string_view data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1)
        throw std::runtime_error("digest failed");
    // The buffer was sized for the longest digest; cut it to the real one, 16 bytes for MD5 or 32
    // for SHA-256.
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

Md5Stream::Md5Stream() : context_(EVP_MD_CTX_new()) {
    if (!context_) throw std::runtime_error("digest failed");
    Reset();
}

Md5Stream::~Md5Stream() {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_));
}

void Md5Stream::Reset() {
    if (EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("digest failed");
}

void Md5Stream::Update(const void* data, size_t size) {
    // An empty piece is skipped, so a null pointer with size 0 is accepted.
    if (size > 0 && EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), data, size) != 1)
        throw std::runtime_error("digest failed");
}

Bytes Md5Stream::Final() const {
    // Finalizing ends a context, so it is done on a copy and more data can still be added to the
    // stream.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> copy(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (!copy || EVP_MD_CTX_copy_ex(copy.get(), static_cast<const EVP_MD_CTX*>(context_)) != 1 ||
        EVP_DigestFinal_ex(copy.get(), out.data(), &len) != 1)
        throw std::runtime_error("digest failed");
    out.resize(len);
    return out;
}

std::string Digest::Hex(const Bytes& digest) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High half first: 0xAF gives "af".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::string Digest::Base64Encode(std::string_view data) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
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
    // Checked after line breaks and spaces are dropped, since wrapped text would upset the count.
    if (clean.size() % 4 != 0) throw std::invalid_argument("base64 text of a bad length");
    Bytes out(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) throw std::invalid_argument("malformed base64 text");
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" returns 3, and two "=" bring that down
    // to the single byte "A".
    size_t pad = 0;
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

}  // namespace engine
