#include "game/content/updater/ResourcesManifest.h"

#include "game/content/updater/JsonExtension.h"

namespace game::bundlekit {

bool ResourcesManifest::Load(const std::string& fileName) {
    if (!JsonExtension::ReadFormFile(data, fileName)) return false;
    Build();
    return true;
}

bool ResourcesManifest::Save(const std::string& fileName) const {
    return JsonExtension::WriteToFile(data, fileName);
}

const ResourcesManifestData::AssetBundleData* ResourcesManifest::Find(const std::string& assetbundleName) const {
    return data.assetbundles.Find(assetbundleName);
}

std::optional<std::vector<std::string>> ResourcesManifest::GetAllAssetBundleName(const std::string& asset) const {
    auto it = assetTable.find(asset);
    if (it == assetTable.end()) return std::nullopt;
    return it->second;
}

void ResourcesManifest::Build() {
    assetTable.clear();
    for (const auto& [name, entry] : data.assetbundles)
        for (const auto& asset : entry.assets) assetTable[asset].push_back(entry.assetBundleName);
}

}  // namespace game::bundlekit
