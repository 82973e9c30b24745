#pragma once
// The signed-script check that every Lua file passes before it runs: a file is a 128-byte
// RSASSA-PKCS1-v1_5 SHA-1 signature (big-endian) followed by the script, and the signature covers
// exactly the script's bytes. The public key is a 1024-bit RSA key written as 200 characters of
// Base64 of a public-key blob (blob header, "RSA1" key header, little-endian modulus).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine::script {

class ScriptSignature {
public:
    static constexpr size_t kSignatureSize = 128;
    static constexpr size_t kKeyBits = 1024;

    // Throws std::invalid_argument naming what is wrong with the key text.
    explicit ScriptSignature(std::string_view publicKeyBase64);
    ~ScriptSignature();
    ScriptSignature(const ScriptSignature&) = delete;
    ScriptSignature& operator=(const ScriptSignature&) = delete;

    // The script part of a signed file. Throws ScriptError with `name` followed by
    // " length less than 128!" or " has invalid signature!".
    std::string Check(std::span<const uint8_t> file, std::string_view name) const;
    bool Verify(std::span<const uint8_t> signature, std::span<const uint8_t> data) const;

private:
    struct Key;
    std::unique_ptr<Key> key_;
};

}  // namespace engine::script
