#include "game/content/HashUtil.h"

#include <iterator>
#include <vector>

#include "engine/storage/Sha1.h"

namespace game::bundlekit {

std::string HashUtil::Get(std::string_view s) {
    return engine::storage::Sha1::Hex(s);
}

std::string HashUtil::Get(std::span<const uint8_t> data) {
    return engine::storage::Sha1::Hex(data);
}

std::string HashUtil::Get(std::istream& fs) {
    std::vector<uint8_t> rest((std::istreambuf_iterator<char>(fs)), std::istreambuf_iterator<char>());
    return Get(std::span<const uint8_t>(rest));
}

std::string HashUtil::ToHexString(std::span<const uint8_t> bytes) {
    return engine::storage::Sha1::ToHex(bytes);
}

std::string HashUtil::BundleFileName(std::string_view assetPath) {
    return Get(Lower(assetPath)) + ".ab";
}

std::string HashUtil::Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace game::bundlekit
