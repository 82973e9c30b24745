#pragma once
// Reads an extra dependency file from a path into the game's bundle manager. Nothing in the game
// makes one; whoever does sets `target` to the game's manager.
#include "game/content/AssetBundleManager.h"

namespace game::bundlekit {

class OfflineBundleManager : public AssetBundleManager {
    DESCRIBED(OfflineBundleManager, AssetBundleManager)
public:
    using AssetBundleManager::Init;
    void Init(const std::string& path, std::function<void()> callback);
    void InitComplete() override;

    engine::Ref<AssetBundleManager> target;

private:
    std::function<void()> _initCallback;
};

}  // namespace game::bundlekit

DESCRIBE_SHARED(game::bundlekit::OfflineBundleManager)
