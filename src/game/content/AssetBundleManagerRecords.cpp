// The manager's records of loaded bundles and the unload sweep.
#include <fmt/format.h>

#include "engine/storage/Bundle.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/HashUtil.h"
#include "game/content/ListPool.h"

namespace game::bundlekit {

std::shared_ptr<AssetBundleInfo> AssetBundleManager::CreateBundleInfo(AssetBundleLoader* loader,
                                                                      std::shared_ptr<AssetBundleInfo> abi,
                                                                      std::unique_ptr<engine::storage::Bundle> bundle) {
    std::shared_ptr<AssetBundleInfo> info = abi ? std::move(abi) : std::make_shared<AssetBundleInfo>();
    info->bundle = std::move(bundle);
    info->bundleName = HashUtil::Lower(loader->bundleName);
    info->data = loader->bundleData;
    _loadedAssetBundle[info->bundleName] = info;
    return info;
}

void AssetBundleManager::RemoveBundleInfo(const std::shared_ptr<AssetBundleInfo>& abi) {
    std::shared_ptr<AssetBundleInfo> keep = abi;
    keep->Dispose();
    _loadedAssetBundle.erase(keep->bundleName);
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::GetBundleInfo(const std::string& key) const {
    std::string name = HashUtil::BundleFileName(key);
    for (const auto& [k, abi] : _loadedAssetBundle)
        if (abi->bundleName == name) return abi;
    return nullptr;
}

void AssetBundleManager::RemoveBundle(const std::string& key) {
    if (auto abi = GetBundleInfo(key)) RemoveBundleInfo(abi);
}

void AssetBundleManager::CheckUnusedBundle() {
    UnloadUnusedBundle(false);
}

void AssetBundleManager::UnloadUnusedBundle(bool force) {
    if (_isCurrentLoading && !force) return;
    auto* keys = ListPool<std::string>::Get();
    for (const auto& [name, abi] : _loadedAssetBundle) keys->push_back(name);
    int unloadCount = 0;
    // Unloading a bundle frees its dependencies, which a further pass may unload in turn.
    for (bool again = true; again;) {
        int before = unloadCount;
        for (size_t i = 0; i < keys->size() && unloadCount < kSweepLimit && !_isCurrentLoading;) {
            auto it = _loadedAssetBundle.find((*keys)[i]);
            if (it != _loadedAssetBundle.end() && it->second->isUnused()) {
                RemoveBundleInfo(it->second);
                keys->erase(keys->begin() + static_cast<std::ptrdiff_t>(i));
                ++unloadCount;
            } else {
                ++i;
            }
        }
        again = unloadCount > before && unloadCount < kSweepLimit && !_isCurrentLoading;
    }
    ListPool<std::string>::Release(keys);
    engine::storage::Bundle::ReleaseUnusedAssets();
}

}  // namespace game::bundlekit
