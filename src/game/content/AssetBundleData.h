#pragma once
// One bundle's entry in the dependency file: its names, hash, composition and dependencies.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::bundlekit {

// How a bundle was composed. Only Root changes behaviour: its bundle is unloaded as soon as its
// main asset has been taken.
enum class AssetBundleExportType { Asset = 1, Root = 2, RootAsset = 3, Standalone = 4 };

std::string_view ExportTypeName(AssetBundleExportType type);

class AssetBundleData {
public:
    std::string shortName;
    std::string fullName;
    std::string hash;
    std::string debugName;
    AssetBundleExportType compositeType = AssetBundleExportType::Asset;
    std::vector<std::string> dependencies;
    bool isAnalyzed = false;
    // Filled by AssetBundleDataReader::Analyze; valid while the reader lives.
    std::vector<const AssetBundleData*> dependList;
};

}  // namespace game::bundlekit
