#pragma once
// A loader variant that opens the packaged file in place, without a cached copy. Nothing in the
// game makes one.
#include "game/content/MobileAssetBundleLoader.h"

namespace game::bundlekit {

class AndroidAssetBundleLoader : public MobileAssetBundleLoader {
public:
    engine::Routine LoadFromPackage() override;
};

}  // namespace game::bundlekit
