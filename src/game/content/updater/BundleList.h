#pragma once
// The bundle list "AssetBundle" of one content build: every bundle's name with its 128-bit content hash, in build
// order. It is a JSON text {"bundles": {name: hash, ...}}, the hash as 32 hexadecimal digits.
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/content/updater/OrderedMap.h"

namespace game::bundlekit {

class BundleList {
public:
    OrderedMap<std::string> bundles;

    // The list stored in the file, or none when there is no such file or it is no bundle list.
    static std::optional<BundleList> Load(const std::string& path);
    bool Save(const std::string& path) const;

    std::vector<std::string> GetAllAssetBundles() const;
    // The bundle's hash as text; all zeros for a bundle that the list lacks.
    std::string GetAssetBundleHash(const std::string& name) const;
    // A hash is valid when it has 32 hexadecimal digits that are not all zero.
    static bool IsValidHash(const std::string& hash);

    static constexpr size_t kHashDigits = 32;
};

}  // namespace game::bundlekit

DESCRIBE_SHARED(game::bundlekit::BundleList, bundles)
