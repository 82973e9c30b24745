#include "standin/server/RequestSignature.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace standin {
namespace {

std::string Digest(const EVP_MD* kind, std::string_view text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, kind, nullptr) != 1) throw std::runtime_error("digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        hex.push_back(kHex[out[i] >> 4]);
        hex.push_back(kHex[out[i] & 0xF]);
    }
    return hex;
}

bool AllOf(std::string_view text, size_t size, bool (*ok)(char)) {
    if (text.size() != size) return false;
    for (char c : text)
        if (!ok(c)) return false;
    return true;
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

int Number(std::string_view text, size_t at, size_t size) {
    int n = 0;
    for (size_t i = at; i < at + size; ++i) n = n * 10 + (text[i] - '0');
    return n;
}

}  // namespace

std::string RequestSignature::Md5Hex(std::string_view text) {
    return Digest(EVP_md5(), text);
}

std::string RequestSignature::Sha256Hex(std::string_view text) {
    return Digest(EVP_sha256(), text);
}

std::string RequestSignature::SigningText(const Form& form) {
    // A multimap is ordered by key with std::less<std::string>, which compares bytes.
    std::string text;
    for (const auto& [key, value] : form) text += value;
    return text;
}

std::string RequestSignature::Expected(std::string_view signingText, std::string_view token, std::string_view nonce,
                                       std::string_view timeStamp, std::string_view secret) {
    std::string input;
    input.reserve(signingText.size() + token.size() + nonce.size() + timeStamp.size() + secret.size());
    input.append(signingText).append(token).append(nonce).append(timeStamp).append(secret);
    std::string digest = Md5Hex(input);
    for (char& c : digest)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return digest;
}

bool RequestSignature::SameSignature(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

bool RequestSignature::IsNonce(std::string_view text) {
    return AllOf(text, 32, [](char c) { return Digit(c) || (c >= 'a' && c <= 'f'); });
}

bool RequestSignature::IsTimeStamp(std::string_view text) {
    if (!AllOf(text, 14, Digit)) return false;
    int month = Number(text, 4, 2), day = Number(text, 6, 2), hour = Number(text, 8, 2);
    int minute = Number(text, 10, 2), second = Number(text, 12, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 1 && hour <= 12 && minute <= 59 &&
           second <= 60;
}

bool RequestSignature::IsSignature(std::string_view text) {
    return AllOf(text, 32, [](char c) { return Digit(c) || (c >= 'A' && c <= 'F'); });
}

}  // namespace standin
