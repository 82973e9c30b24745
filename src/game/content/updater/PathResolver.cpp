#include "game/content/updater/PathResolver.h"

#include <fmt/format.h>

#include <filesystem>

#include "game/content/updater/FileHelper.h"
#include "game/content/updater/Platform.h"

namespace game::bundlekit {

std::string PathResolver::PATH() {
    return Platform::PERSISTENT_DATA_PATH() + "/" + Platform::PRODUCT_NAME() + "/" + GetPlatformName();
}
std::string PathResolver::INITIAL_PATH() {
    return Platform::PACKAGED_FILES_PATH() + "/" + Platform::PRODUCT_NAME() + "/" + GetPlatformName();
}
std::string PathResolver::CACHE_PATH() {
    return PATH() + "/" + CacheFolderName;
}
std::string PathResolver::DOWNLOADCACHE_FILE_PATH() {
    return CACHE_PATH() + "/" + DownloadCacheFileName;
}

const std::vector<std::string>& PathResolver::MAIN_CONFIG_NAME_ARRAY() {
    static const std::vector<std::string> names = {RESOURCES_MANIFEST_FILE_NAME, MAIN_MANIFEST_FILE_NAME};
    return names;
}

std::string PathResolver::MainManifestFileName() {
    return std::string(MAIN_MANIFEST_FILE_NAME) + ManiFestExtension;
}
std::string PathResolver::DependFileName() {
    return std::string(MAIN_DEP_FILE_NAME) + FileExtension;
}
std::string PathResolver::SpriteFileName() {
    return std::string(MAIN_SPRITE_FILE_NAME) + FileExtension;
}
std::string PathResolver::AssetFileName() {
    return std::string(MAIN_ASSET_FILE_NAME) + FileExtension;
}
std::string PathResolver::AssetCacheFileName() {
    return std::string(MAIN_CACHE_FILE_NAME) + FileExtension;
}
std::string PathResolver::BundleSaveDirName() {
    return Platform::PRODUCT_NAME();
}
std::string PathResolver::BundleSavePath() {
    return (std::filesystem::path(Platform::PRODUCT_NAME()) / GetPlatformName()).string();
}

std::string PathResolver::BundleCacheDir() {
    std::string dir = Platform::PERSISTENT_DATA_PATH() + "/" + Platform::PRODUCT_NAME();
    std::filesystem::create_directories(dir);
    return std::filesystem::absolute(dir).string();
}

std::string PathResolver::GetFileFullName(const std::string& file) {
    return PATH() + "/" + file;
}
std::string PathResolver::GetCacheFileFullName(const std::string& path) {
    return CACHE_PATH() + "/" + path;
}
std::string PathResolver::GetInitialFileFullName(const std::string& path) {
    return INITIAL_PATH() + "/" + path;
}

std::string PathResolver::GetBundleSourceFile(const std::string& path, bool forWWW) {
    if (forWWW)
        return fmt::format("jar:file://{}!/assets/{}/{}/{}", Platform::APPLICATION_PATH(), Platform::PRODUCT_NAME(),
                           GetPlatformName(), path);
    return fmt::format("{}!assets/{}/{}/{}", Platform::APPLICATION_PATH(), Platform::PRODUCT_NAME(), GetPlatformName(),
                       path);
}
std::string PathResolver::GetFileSourceFile(const std::string& path, bool forWWW) {
    return GetBundleSourceFile(path, forWWW);
}

std::optional<BundleList> PathResolver::LoadMainManifest() {
    return LoadMainManifestByPath(GetFileFullName(MAIN_MANIFEST_FILE_NAME));
}
std::optional<BundleList> PathResolver::LoadCacheMainManifest() {
    return LoadMainManifestByPath(GetCacheFileFullName(MAIN_MANIFEST_FILE_NAME));
}
std::optional<BundleList> PathResolver::LoadMainManifestByPath(const std::string& path) {
    return BundleList::Load(path);
}

std::shared_ptr<ResourcesManifest> PathResolver::LoadResourceManifest() {
    return LoadResourceManifestByPath(GetFileFullName(RESOURCES_MANIFEST_FILE_NAME));
}
std::shared_ptr<ResourcesManifest> PathResolver::LoadResourceManifestByPath(const std::string& path) {
    auto manifest = std::make_shared<ResourcesManifest>();
    if (!manifest->Load(path)) return nullptr;
    return manifest;
}

engine::Routine PathResolver::CopyInitialFileFile(std::string file, bool* ok) {
    auto copy = FileHelper::CopyPackagedFileToFile(GetInitialFileFullName(file), GetFileFullName(file), ok);
    co_await std::move(copy);
}

std::string PathResolver::CalcAssetBundleDownloadURL(const std::string& url) {
    std::string out = url;
    if (out.empty() || out.back() != '/') out += "/";
    return out + Platform::PRODUCT_NAME() + "/" + GetPlatformName() + "/";
}

}  // namespace game::bundlekit
