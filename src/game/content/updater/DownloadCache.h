#pragma once
// The download cache "DownloadConfig.cfg": lets the next update skip bundles that an unfinished one had fetched.
#include <string>

#include "game/content/updater/DownloadCacheData.h"

namespace game::bundlekit {

class DownloadCache {
public:
    DownloadCacheData data;

    // A missing or unreadable file gives false and leaves data as it was.
    bool Load(const std::string& path);
    bool Save(const std::string& path) const;
    bool IsEmpty() const { return data.assetBundles.Empty(); }
    bool IsExist(const std::string& assetbundleName) const { return data.assetBundles.Contains(assetbundleName); }
    std::string GetHash(const std::string& assetbundleName) const;
};

}  // namespace game::bundlekit
