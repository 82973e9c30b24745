#pragma once
// Makes the key pair for signed Lua scripts and signs scripts into the form the game checks: the
// 128-byte RSASSA-PKCS1-v1_5 SHA-1 signature, then the script. The public key is written as the
// 200 characters of Base64 of its public-key blob that the game's setting holds.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace signing {

struct KeyFiles {
    std::filesystem::path privateKey;  // PEM, readable by its owner only
    std::filesystem::path publicKey;   // the public-key text, one line
};

// The key files in `folder`, made there as a new 1024-bit pair unless both already exist.
// Throws std::runtime_error on failure.
KeyFiles MakeKeyPair(const std::filesystem::path& folder);

std::string ReadPublicKeyText(const KeyFiles& keys);

// The signed form of `script`.
std::vector<uint8_t> Sign(const std::filesystem::path& privateKey, std::span<const uint8_t> script);
void SignFile(const std::filesystem::path& privateKey, const std::filesystem::path& in,
              const std::filesystem::path& out);

}  // namespace signing
