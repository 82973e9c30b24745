#pragma once
// The record of "DownloadConfig.cfg": the bundles that an unfinished update had already downloaded, with the hash
// each had in the new bundle list.
#include <string>

#include "engine/reflect/Describe.h"
#include "game/content/updater/OrderedMap.h"

namespace game::bundlekit {

class DownloadCacheData {
public:
    class AssetBundle {
    public:
        std::string assetbundleName;
        std::string hash;  // 32 hexadecimal digits
    };

    OrderedMap<AssetBundle> assetBundles;
};

}  // namespace game::bundlekit

DESCRIBE(game::bundlekit::DownloadCacheData::AssetBundle, assetbundleName, hash)
DESCRIBE(game::bundlekit::DownloadCacheData, assetBundles)
