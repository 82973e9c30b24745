/*
 * Checks script files that carry an RSA signature in front of the script text. The constructor
 * decodes a Base64 key blob, validates its headers and builds an OpenSSL public key once, throwing
 * if the key is unusable. Check then splits a file, has Verify test the leading signature against
 * the rest with that key, and returns the rest. Verify only answers yes or no, while Check turns a
 * no into a ScriptError.
 */
#include "engine/script/ScriptSignature.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <openssl/err.h>

#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/script/Hotfix.h"

namespace engine::script {
namespace {

// The blob's layout: an 8-byte blob header, a 12-byte key header, then the modulus.
constexpr uint8_t kPublicKeyBlob = 0x06;
constexpr uint8_t kBlobVersion = 0x02;
constexpr uint32_t kRsa1Magic = 0x31415352;  // "RSA1"
constexpr size_t kHeaderSize = 20;
constexpr size_t kModulusSize = ScriptSignature::kKeyBits / 8;
// With 1024 key bits this is 20 + 128 = 148 bytes; the constructor refuses a blob of another
// length.
constexpr size_t kBlobSize = kHeaderSize + kModulusSize;

// Assembles the bytes by hand, so host byte order and alignment do not matter: 52 53 41 31 gives
// 0x31415352.
uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::vector<uint8_t> DecodeBase64(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    if (text.empty() || text.size() % 4 != 0) throw std::invalid_argument("script public key is not Base64");
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) throw std::invalid_argument("script public key is not Base64");
    // EVP_DecodeBlock counts padding as decoded bytes: a 148-byte blob is 200 characters ending in
    // "==", decodes to 150 and is cut back by 2.
    size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

// These deleters let unique_ptr free each OpenSSL object when the constructor or Verify leaves
// early.
struct BnDeleter {
    void operator()(BIGNUM* b) const { BN_free(b); }
};
struct ParamBldDeleter {
    void operator()(OSSL_PARAM_BLD* b) const { OSSL_PARAM_BLD_free(b); }
};
struct ParamDeleter {
    void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
struct PkeyCtxDeleter {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

struct ScriptSignature::Key {
    EVP_PKEY* pkey = nullptr;
    // EVP_PKEY_free accepts null, so a constructor that throws before the key exists still cleans
    // up.
    ~Key() { EVP_PKEY_free(pkey); }
};

ScriptSignature::ScriptSignature(std::string_view publicKeyBase64) : key_(std::make_unique<Key>()) {
    std::vector<uint8_t> blob = DecodeBase64(publicKeyBase64);
    if (blob.size() != kBlobSize) throw std::invalid_argument("script public key has the wrong length");
    if (blob[0] != kPublicKeyBlob || blob[1] != kBlobVersion || ReadLe32(&blob[8]) != kRsa1Magic)
        throw std::invalid_argument("script public key is not an RSA public-key blob");
    if (ReadLe32(&blob[12]) != kKeyBits) throw std::invalid_argument("script public key is not a 1024-bit key");
    uint32_t exponent = ReadLe32(&blob[16]);
    if (exponent == 0) throw std::invalid_argument("script public key has no exponent");

    // The blob keeps the modulus least significant byte first.
    std::unique_ptr<BIGNUM, BnDeleter> n(BN_lebin2bn(&blob[kHeaderSize], kModulusSize, nullptr));
    std::unique_ptr<BIGNUM, BnDeleter> e(BN_new());
    if (!n || !e || !BN_set_word(e.get(), exponent)) throw std::runtime_error("out of memory");
    std::unique_ptr<OSSL_PARAM_BLD, ParamBldDeleter> bld(OSSL_PARAM_BLD_new());
    // The builder refers to n and e until OSSL_PARAM_BLD_to_param copies them, so both must
    // outlive that call.
    if (!bld || !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) ||
        !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()))
        throw std::runtime_error("out of memory");
    std::unique_ptr<OSSL_PARAM, ParamDeleter> params(OSSL_PARAM_BLD_to_param(bld.get()));
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
        EVP_PKEY_fromdata(ctx.get(), &key_->pkey, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0)
        throw std::invalid_argument("script public key is not a usable RSA key");
    // Entries queued while building the key would otherwise show up as the cause of some later
    // failure.
    ERR_clear_error();
}

// Defined here because unique_ptr needs the complete Key to destroy it.
ScriptSignature::~ScriptSignature() = default;

bool ScriptSignature::Verify(std::span<const uint8_t> signature, std::span<const uint8_t> data) const {
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> md(EVP_MD_CTX_new());
    if (!md || EVP_DigestVerifyInit(md.get(), nullptr, EVP_sha1(), nullptr, key_->pkey) != 1) return false;
    // 1 means a match, 0 a mismatch and negative values are errors, so only 1 may pass.
    bool good = EVP_DigestVerify(md.get(), signature.data(), signature.size(), data.data(), data.size()) == 1;
    // A failed check leaves its reasons queued on this thread; they would be mistaken for later ones.
    if (!good) ERR_clear_error();
    return good;
}

std::string ScriptSignature::Check(std::span<const uint8_t> file, std::string_view name) const {
    // A file of exactly kSignatureSize bytes passes this test and, if its signature fits, yields
    // an empty script.
    if (file.size() < kSignatureSize) throw ScriptError(std::string(name) + " length less than 128!");
    if (!Verify(file.first(kSignatureSize), file.subspan(kSignatureSize)))
        throw ScriptError(std::string(name) + " has invalid signature!");
    auto script = file.subspan(kSignatureSize);
    return std::string(reinterpret_cast<const char*>(script.data()), script.size());
}

}  // namespace engine::script
