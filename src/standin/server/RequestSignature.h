#pragma once
// Checks the signature that a client puts on every web-API request, with the server's own digest code.
#include <map>
#include <string>
#include <string_view>

namespace standin {

class RequestSignature {
public:
    using Form = std::multimap<std::string, std::string>;

    // Lower-case hexadecimal MD5 of the bytes of text.
    static std::string Md5Hex(std::string_view text);
    // Lower-case hexadecimal SHA-256: how tokens are kept, since the state never holds one in the clear.
    static std::string Sha256Hex(std::string_view text);
    // The form's values joined without separators in ascending byte order of their keys.
    static std::string SigningText(const Form& form);
    // Upper-case MD5 of signing text, login token (may be empty), nonce, time stamp and secret.
    static std::string Expected(std::string_view signingText, std::string_view token, std::string_view nonce,
                                std::string_view timeStamp, std::string_view secret);
    // Compares two signatures in a time that does not depend on where they differ.
    static bool SameSignature(std::string_view a, std::string_view b);

    static bool IsNonce(std::string_view text);      // 32 lower-case hexadecimal digits
    static bool IsTimeStamp(std::string_view text);  // "yyyyMMddhhmmss" with a 12-hour clock
    static bool IsSignature(std::string_view text);  // 32 upper-case hexadecimal digits
};

}  // namespace standin
