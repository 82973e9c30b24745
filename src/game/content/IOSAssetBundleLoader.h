#pragma once
// The same packaged-file loader as AndroidAssetBundleLoader, for the other platform. Nothing in
// the game makes one.
#include "game/content/MobileAssetBundleLoader.h"

namespace game::bundlekit {

class IOSAssetBundleLoader : public MobileAssetBundleLoader {
public:
    engine::Routine LoadFromPackage() override;
};

}  // namespace game::bundlekit
