/*
 * Gives the text for a bundle's composite type, as the unload log prints it.
 */
#include "game/content/AssetBundleData.h"

namespace game::bundlekit {

std::string_view ExportTypeName(AssetBundleExportType type) {
    switch (type) {
        case AssetBundleExportType::Asset:
            return "Asset";
        case AssetBundleExportType::Root:
            return "Root";
        case AssetBundleExportType::RootAsset:
            return "RootAsset";
        case AssetBundleExportType::Standalone:
            return "Standalone";
    }
    // Reached by numbers outside the enum, as the readers cast the file's value directly.
    return "Unknown";
}

}  // namespace game::bundlekit
