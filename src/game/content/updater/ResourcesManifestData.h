#pragma once
// The record of "ResourcesManifest.cfg": the content version and, per bundle, its assets, size and native flag.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/content/updater/OrderedMap.h"

namespace game::bundlekit {

class ResourcesManifestData {
public:
    class AssetBundleData {
    public:
        std::string assetBundleName;  // relative to the bundle folder; may hold "/"
        std::vector<std::string> assets;
        int64_t size = 0;
        bool isNative = false;  // shipped in the application package
    };

    uint32_t version = 0;
    OrderedMap<AssetBundleData> assetbundles;
};

}  // namespace game::bundlekit

DESCRIBE(game::bundlekit::ResourcesManifestData::AssetBundleData, assetBundleName, assets, size, isNative)
DESCRIBE(game::bundlekit::ResourcesManifestData, version, assetbundles)
