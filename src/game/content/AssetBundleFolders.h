#pragma once
// Where the bundle package finds the app's writable data folder and the application package.
// The start-up sets both; until then the package is where the engine reports it.
#include <string>

namespace game::bundlekit {

class AssetBundleFolders {
public:
    // The writable data folder: an absolute path without a trailing "/".
    static void SetWritableFolder(std::string folder);
    // Throws std::logic_error while no folder has been set.
    static const std::string& WritableFolder();
    // The path of the application package, as the engine reports it.
    static void SetPackagePath(std::string path);
    static std::string PackagePath();
};

}  // namespace game::bundlekit
