#pragma once
// SHA-1 helpers of the bundle package: bundle file names are the digest of the lower-cased asset
// path, in lower-case hexadecimal, followed by ".ab".
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace game::bundlekit {

class HashUtil {
public:
    // The digest of the UTF-8 bytes of `s`.
    static std::string Get(std::string_view s);
    static std::string Get(std::span<const uint8_t> data);
    // The digest of the rest of the stream.
    static std::string Get(std::istream& fs);
    // Two hexadecimal digits a byte, lower case; the empty text for no bytes.
    static std::string ToHexString(std::span<const uint8_t> bytes);

    // The bundle file that holds the asset `assetPath`: Get(lower-cased path) + ".ab".
    static std::string BundleFileName(std::string_view assetPath);
    // Lower-cases the ASCII letters; other characters stay as they are.
    static std::string Lower(std::string_view s);
};

}  // namespace game::bundlekit
