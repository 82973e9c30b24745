/*
 * Starts a load of the file the path resolver names, waits until it is done, then takes the bundle
 * and completes.
 */
#include "game/content/AndroidAssetBundleLoader.h"

#include "engine/storage/BundleLoad.h"
#include "game/content/AssetBundleManager.h"

namespace game::bundlekit {

engine::Routine AndroidAssetBundleLoader::LoadFromPackage() {
    // Keeps the loader alive while the coroutine is suspended.
    auto keep = shared_from_this();
    _assetBundleSourceFile = bundleManager->pathResolver->GetBundleSourceFile(bundleName, false);
    auto load = engine::storage::BundleLoad::Start(_assetBundleSourceFile);
    engine::WaitUntil loaded{[load] { return load->IsDone(); }};
    co_await loaded;
    _bundle = load->TakeBundle();
    Complete();
}

}  // namespace game::bundlekit
