/*
 * Keeps the record of fetched bundles in memory and passes it to and from its JSON file.
 */
#include "game/content/updater/DownloadCache.h"

#include "game/content/updater/JsonExtension.h"

namespace game::bundlekit {

bool DownloadCache::Load(const std::string& path) {
    return JsonExtension::ReadFormFile(data, path);
}

bool DownloadCache::Save(const std::string& path) const {
    return JsonExtension::WriteToFile(data, path);
}

std::string DownloadCache::GetHash(const std::string& assetbundleName) const {
    const auto* entry = data.assetBundles.Find(assetbundleName);
    // An unlisted bundle gives an empty text, which equals no 32-digit hash.
    return entry ? entry->hash : std::string();
}

}  // namespace game::bundlekit
