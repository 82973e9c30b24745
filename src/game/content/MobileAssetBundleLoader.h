#pragma once
// The loader of a bundle that the dependency data lists: the cached copy in the writable folder
// when there is one, else the packaged file, which it then copies into the cache.
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleLoad.h"
#include "engine/time/Routine.h"
#include "game/content/AssetBundleLoader.h"

namespace game::bundlekit {

class MobileAssetBundleLoader : public AssetBundleLoader {
public:
    void Start() override;
    void LoadSync() override;
    float Progress() const override;
    void LoadBundle() override;
    void Complete() override;
    void Error() override;

    // Routines run on the manager, so that stopping its routines stops the loads.
    virtual engine::Routine LoadFromCachedFile();
    virtual engine::Routine LoadFromPackage();

    void OnBundleUnload(AssetBundleInfo* abi);

protected:
    void MakeDepLoaders();
    void LoadDepends();
    // Reads and opens the bundle file on this thread: the cached copy, else the packaged file
    // (keeping a copy). None after a failure, which is logged as the loads over frames log it.
    std::unique_ptr<engine::storage::Bundle> OpenNow();
    void OnDepComplete(const std::shared_ptr<AssetBundleInfo>& abi);
    void CheckDepComplete();

    int _currentLoadingDepCount = 0;
    std::unique_ptr<engine::storage::Bundle> _bundle;
    std::shared_ptr<engine::storage::BundleLoad> _fileLoad;  // the file load under way, if any
    bool _hasError = false;
    std::string _assetBundleCachedFile;
    std::string _assetBundleSourceFile;
};

}  // namespace game::bundlekit
