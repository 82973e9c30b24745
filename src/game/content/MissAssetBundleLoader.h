#pragma once
// The loader of a request that the dependency data does not list: it fails at its start.
#include "game/content/AssetBundleLoader.h"

namespace game::bundlekit {

class MissAssetBundleLoader : public AssetBundleLoader {
public:
    void Start() override;
};

}  // namespace game::bundlekit
