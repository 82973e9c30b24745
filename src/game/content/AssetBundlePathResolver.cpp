#include "game/content/AssetBundlePathResolver.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "game/content/AssetBundleFolders.h"

namespace game::bundlekit {

AssetBundlePathResolver* AssetBundlePathResolver::instance = nullptr;

AssetBundlePathResolver::AssetBundlePathResolver() {
    instance = this;
}

AssetBundlePathResolver::~AssetBundlePathResolver() {
    if (instance == this) instance = nullptr;
}

std::string AssetBundlePathResolver::BundleSaveDirName() const {
    return "Android/AssetBundles";
}

std::string AssetBundlePathResolver::GetBundleSourceFile(const std::string& path, bool forWWW) const {
    if (forWWW)
        return fmt::format("jar:file://{0}!/assets/{1}/{2}", AssetBundleFolders::PackagePath(), BundleSaveDirName(),
                           path);
    return fmt::format("{0}!assets/{1}/{2}", AssetBundleFolders::PackagePath(), BundleSaveDirName(), path);
}

std::string AssetBundlePathResolver::DependFileName() const {
    return "dep.all";
}

std::string AssetBundlePathResolver::BundleCacheDir() {
    if (cacheDir.empty()) cacheDir = fmt::format("{0}/{1}", AssetBundleFolders::WritableFolder(), BundleSaveDirName());
    // The writable folder can be wiped while the game runs (first run of a build), so look each time.
    std::error_code ec;
    if (!std::filesystem::is_directory(cacheDir, ec)) {
        std::filesystem::create_directories(cacheDir, ec);
        if (ec) engine::Log::Error(fmt::format("cannot make the bundle cache folder {}: {}", cacheDir, ec.message()));
    }
    return cacheDir;
}

std::string AssetBundlePathResolver::BundleSavePath() const {
    return fmt::format("{0}/{1}", AssetBundleFolders::PackagePath(), BundleSaveDirName());
}

}  // namespace game::bundlekit
