#include "signing/ScriptSigning.h"

#include <fcntl.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace signing {
namespace {

constexpr int kKeyBits = 1024;
constexpr size_t kModulusSize = kKeyBits / 8;
constexpr uint8_t kPublicKeyBlob = 0x06;
constexpr uint8_t kBlobVersion = 0x02;
constexpr uint32_t kKeyExchangeAlgorithm = 0x0000a400;
constexpr uint32_t kRsa1Magic = 0x31415352;  // "RSA1"
constexpr const char* kPrivateName = "private.pem";
constexpr const char* kPublicName = "public.key";

struct PkeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::string PublicKeyText(EVP_PKEY* key) {
    BIGNUM* n = nullptr;
    BIGNUM* e = nullptr;
    if (!EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_N, &n) ||
        !EVP_PKEY_get_bn_param(key, OSSL_PKEY_PARAM_RSA_E, &e))
        Fail("cannot read the RSA key");
    std::vector<uint8_t> blob = {kPublicKeyBlob, kBlobVersion, 0, 0};
    PutLe32(blob, kKeyExchangeAlgorithm);
    PutLe32(blob, kRsa1Magic);
    PutLe32(blob, kKeyBits);
    PutLe32(blob, static_cast<uint32_t>(BN_get_word(e)));
    size_t at = blob.size();
    blob.resize(at + kModulusSize);
    bool ok = BN_bn2lebinpad(n, blob.data() + at, kModulusSize) == static_cast<int>(kModulusSize);
    BN_free(n);
    BN_free(e);
    if (!ok) Fail("the RSA modulus does not fit");
    std::string text(4 * ((blob.size() + 2) / 3), '\0');
    int len =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), blob.data(), static_cast<int>(blob.size()));
    text.resize(static_cast<size_t>(len));
    return text;
}

void WriteOwnerOnly(const std::filesystem::path& path, const std::string& content) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) Fail("cannot write " + path.string());
    size_t done = 0;
    while (done < content.size()) {
        ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) {
            ::close(fd);
            Fail("cannot write " + path.string());
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) Fail("cannot write " + path.string());
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

Pkey LoadPrivateKey(const std::filesystem::path& path) {
    std::vector<uint8_t> pem = ReadAll(path);
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    Pkey key(bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr);
    BIO_free(bio);
    if (!key) Fail(path.string() + " holds no private key");
    if (EVP_PKEY_get_bits(key.get()) != kKeyBits) Fail(path.string() + " is not a 1024-bit RSA key");
    return key;
}

}  // namespace

KeyFiles MakeKeyPair(const std::filesystem::path& folder) {
    KeyFiles keys{folder / kPrivateName, folder / kPublicName};
    if (std::filesystem::exists(keys.privateKey) && std::filesystem::exists(keys.publicKey)) return keys;
    std::filesystem::create_directories(folder);
    Pkey key(EVP_RSA_gen(kKeyBits));
    if (!key) Fail("cannot make an RSA key");
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio || !PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
        BIO_free(bio);
        Fail("cannot write the private key");
    }
    char* data = nullptr;
    long len = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(len));
    BIO_free(bio);
    WriteOwnerOnly(keys.privateKey, pem);
    std::ofstream(keys.publicKey) << PublicKeyText(key.get()) << '\n';
    return keys;
}

std::string ReadPublicKeyText(const KeyFiles& keys) {
    std::vector<uint8_t> bytes = ReadAll(keys.publicKey);
    std::string text(bytes.begin(), bytes.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

std::vector<uint8_t> Sign(const std::filesystem::path& privateKey, std::span<const uint8_t> script) {
    Pkey key = LoadPrivateKey(privateKey);
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    std::vector<uint8_t> out(kModulusSize);
    size_t len = out.size();
    bool ok = md && EVP_DigestSignInit(md, nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
              EVP_DigestSign(md, out.data(), &len, script.data(), script.size()) == 1 && len == kModulusSize;
    EVP_MD_CTX_free(md);
    if (!ok) Fail("cannot sign");
    out.insert(out.end(), script.begin(), script.end());
    return out;
}

void SignFile(const std::filesystem::path& privateKey, const std::filesystem::path& in,
              const std::filesystem::path& out) {
    std::vector<uint8_t> signedBytes = Sign(privateKey, ReadAll(in));
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(signedBytes.data()), static_cast<std::streamsize>(signedBytes.size()));
    if (!file) Fail("cannot write " + out.string());
}

}  // namespace signing
