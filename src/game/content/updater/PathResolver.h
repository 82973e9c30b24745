#pragma once
// The updater's folders, file names and download addresses, and the loads of the manifests that lie in them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "game/content/updater/BundleList.h"
#include "game/content/updater/ResourcesManifest.h"

namespace game::bundlekit {

class PathResolver {
public:
    static std::string PATH();          // the bundle folder, in the writable folder
    static std::string INITIAL_PATH();  // the packaged bundle folder
    static std::string CACHE_PATH();    // where an update gathers its new files
    static std::string DOWNLOADCACHE_FILE_PATH();
    // The files that make a content version, downloaded first and installed last. The resources manifest alone
    // would not let an update complete: the comparison needs the new bundle list as well.
    static const std::vector<std::string>& MAIN_CONFIG_NAME_ARRAY();

    static constexpr const char* MAIN_MANIFEST_FILE_NAME = "AssetBundle";
    static constexpr const char* RESOURCES_MANIFEST_FILE_NAME = "ResourcesManifest.cfg";
    static constexpr const char* MAIN_CACHE_FILE_NAME = "cache";
    static constexpr const char* MAIN_DEP_FILE_NAME = "dep";
    static constexpr const char* MAIN_SPRITE_FILE_NAME = "sprite";
    static constexpr const char* MAIN_ASSET_FILE_NAME = "asset";
    static constexpr const char* FileExtension = ".all";
    static constexpr const char* ManiFestExtension = ".manifest";
    static constexpr const char* CacheFolderName = "Cache";
    static constexpr const char* DownloadCacheFileName = "DownloadConfig.cfg";

    static std::string MainManifestFileName();
    static std::string DependFileName();
    static std::string SpriteFileName();
    static std::string AssetFileName();
    static std::string AssetCacheFileName();
    static std::string BundleSaveDirName();
    static std::string BundleSavePath();
    static std::string GetPlatformName() { return "AssetBundle"; }
    // The writable folder + "/" + product, made when missing.
    static std::string BundleCacheDir();

    static std::string GetFileFullName(const std::string& file);
    static std::string GetCacheFileFullName(const std::string& path);
    static std::string GetInitialFileFullName(const std::string& path);
    static std::string GetBundleSourceFile(const std::string& path, bool forWWW);
    static std::string GetFileSourceFile(const std::string& path, bool forWWW);

    static std::optional<BundleList> LoadMainManifest();
    static std::optional<BundleList> LoadCacheMainManifest();
    static std::optional<BundleList> LoadMainManifestByPath(const std::string& path);
    static std::shared_ptr<ResourcesManifest> LoadResourceManifest();
    static std::shared_ptr<ResourcesManifest> LoadResourceManifestByPath(const std::string& path);

    // Copies file from the initial folder to the same name in the bundle folder. Returns through ok whether it
    // was copied, when given.
    static engine::Routine CopyInitialFileFile(std::string file, bool* ok = nullptr);

    static std::string CalcAssetBundleDownloadURL(const std::string& url);
};

}  // namespace game::bundlekit
