#pragma once
// Names the bundle folders and files: the bundle folder inside the application package and its
// cached copy inside the writable data folder.
#include <string>

namespace game::bundlekit {

class AssetBundlePathResolver {
public:
    static AssetBundlePathResolver* instance;  // the resolver made last

    AssetBundlePathResolver();
    virtual ~AssetBundlePathResolver();

    // "Android/AssetBundles"
    virtual std::string BundleSaveDirName() const;
    // With `forWWW`: "jar:file://PACKAGE!/assets/DIR/path", the address form for local reads;
    // otherwise "PACKAGE!assets/DIR/path", the form for bundle file loads.
    virtual std::string GetBundleSourceFile(const std::string& path, bool forWWW) const;
    // "dep.all"
    virtual std::string DependFileName() const;
    // The bundle folder inside the writable data folder, made when missing.
    virtual std::string BundleCacheDir();

    // The folder of packaged bundles as the content build writes it.
    std::string BundleSavePath() const;

private:
    std::string cacheDir;
};

}  // namespace game::bundlekit
