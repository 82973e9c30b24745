#pragma once
// The resources manifest of one content version, loaded from and saved to "ResourcesManifest.cfg", with a table
// from asset path to the bundles that hold it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/content/updater/ResourcesManifestData.h"

namespace game::bundlekit {

class ResourcesManifest {
public:
    ResourcesManifestData data;
    std::map<std::string, std::vector<std::string>> assetTable;

    bool Load(const std::string& fileName);
    bool Save(const std::string& fileName) const;
    // The entry of that bundle, or none.
    const ResourcesManifestData::AssetBundleData* Find(const std::string& assetbundleName) const;
    // The bundles that hold asset, in manifest order, or none when no bundle does.
    std::optional<std::vector<std::string>> GetAllAssetBundleName(const std::string& asset) const;
    void Build();
};

}  // namespace game::bundlekit
