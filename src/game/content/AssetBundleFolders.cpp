/*
 * Holds the two paths in file-wide strings shared by all callers. An empty string means unset: the
 * writable folder then throws, and the package path falls back to the engine's.
 */
#include "game/content/AssetBundleFolders.h"

#include <stdexcept>

#include "engine/storage/Package.h"

namespace game::bundlekit {
namespace {

std::string writable;
std::string package;

// "/data//" becomes "/data", but a lone "/" stays, as it is the root.
std::string Trimmed(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

void AssetBundleFolders::SetWritableFolder(std::string folder) {
    writable = Trimmed(std::move(folder));
}

const std::string& AssetBundleFolders::WritableFolder() {
    if (writable.empty()) throw std::logic_error("the writable data folder has not been set");
    return writable;
}

void AssetBundleFolders::SetPackagePath(std::string path) {
    package = Trimmed(std::move(path));
}

std::string AssetBundleFolders::PackagePath() {
    return package.empty() ? engine::storage::Package::Path() : package;
}

}  // namespace game::bundlekit
