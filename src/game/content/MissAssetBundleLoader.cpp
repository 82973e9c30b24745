#include "game/content/MissAssetBundleLoader.h"

namespace game::bundlekit {

void MissAssetBundleLoader::Start() {
    Error();
}

}  // namespace game::bundlekit
