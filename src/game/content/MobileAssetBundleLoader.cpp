#include "game/content/MobileAssetBundleLoader.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/storage/BundleLoad.h"
#include "engine/storage/WholeFile.h"
#include "game/content/AssetBundleData.h"
#include "game/content/AssetBundleInfo.h"
#include "game/content/AssetBundleManager.h"

namespace game::bundlekit {

void MobileAssetBundleLoader::Start() {
    if (_hasError) {
        state = LoadState::State_Error;
        Error();
        return;
    }
    switch (state) {
        case LoadState::State_Complete:
            Complete();
            break;
        case LoadState::State_Error:
            Error();
            break;
        case LoadState::State_None:
            state = LoadState::State_Loading;
            LoadDepends();
            break;
        case LoadState::State_Loading:
            break;  // the running load calls every handler
    }
}

void MobileAssetBundleLoader::LoadDepends() {
    auto keep = shared_from_this();
    if (!depLoaders) {
        depLoaders.emplace();
        if (bundleData)
            for (const auto& name : bundleData->dependencies)
                depLoaders->push_back(bundleManager->CreateLoader(name, std::nullopt));
        RefreshPrority();
    }
    // Count every unfinished dependency before starting any: one that fails at its start calls
    // back at once, and must not let this loader queue while the others still load.
    std::vector<std::shared_ptr<AssetBundleLoader>> toStart;
    _currentLoadingDepCount = 0;
    std::weak_ptr<AssetBundleLoader> self = keep;
    for (auto& dep : *depLoaders) {
        if (dep->isComplete()) continue;
        ++_currentLoadingDepCount;
        dep->onComplete.push_back([self](const std::shared_ptr<AssetBundleInfo>& abi) {
            if (auto me = std::static_pointer_cast<MobileAssetBundleLoader>(self.lock())) me->OnDepComplete(abi);
        });
        toStart.push_back(dep);
    }
    for (auto& dep : toStart) dep->Start();
    CheckDepComplete();
}

void MobileAssetBundleLoader::OnDepComplete(const std::shared_ptr<AssetBundleInfo>&) {
    --_currentLoadingDepCount;
    CheckDepComplete();
}

void MobileAssetBundleLoader::CheckDepComplete() {
    if (_currentLoadingDepCount == 0) bundleManager->Enqueue(shared_from_this());
}

void MobileAssetBundleLoader::LoadBundle() {
    _assetBundleCachedFile = fmt::format("{0}/{1}", bundleManager->pathResolver->BundleCacheDir(), bundleName);
    _assetBundleSourceFile = bundleManager->pathResolver->GetBundleSourceFile(bundleName, true);
    std::error_code ec;
    if (std::filesystem::exists(_assetBundleCachedFile, ec))
        engine::StartRoutine(bundleManager.Get(), LoadFromCachedFile());
    else
        engine::StartRoutine(bundleManager.Get(), LoadFromPackage());
}

engine::Routine MobileAssetBundleLoader::LoadFromCachedFile() {
    auto keep = shared_from_this();
    if (state == LoadState::State_Error) co_return;
    auto load = engine::storage::BundleLoad::Start(_assetBundleCachedFile);
    engine::WaitUntil loaded{[load] { return load->IsDone(); }};
    co_await loaded;
    _bundle = load->TakeBundle();
    if (!_bundle) {
        // A copy that cannot be opened would fail at every later start: drop it and take the
        // packaged file, which also writes a good copy.
        engine::Log::Warning(fmt::format("cached bundle {} cannot be opened ({}); using the packaged one",
                                         _assetBundleCachedFile, load->Error()));
        std::error_code ec;
        std::filesystem::remove(_assetBundleCachedFile, ec);
        engine::Routine fromPackage = LoadFromPackage();
        co_await fromPackage;
        co_return;
    }
    Complete();
}

engine::Routine MobileAssetBundleLoader::LoadFromPackage() {
    auto keep = shared_from_this();
    if (state == LoadState::State_Error) co_return;
    auto load = engine::storage::BundleLoad::Start(_assetBundleSourceFile, true);
    engine::WaitUntil loaded{[load] { return load->IsDone(); }};
    co_await loaded;
    if (!load->Error().empty()) {
        engine::Log::Info(fmt::format("packaged bundle {}: {}", bundleName, load->Error()));
        Error();
        co_return;
    }
    std::string why;
    if (!engine::storage::WholeFile::Write(_assetBundleCachedFile, load->Bytes(), &why))
        engine::Log::Warning(fmt::format("cannot keep a copy of bundle {}: {}", bundleName, why));
    _bundle = load->TakeBundle();
    Complete();
}

void MobileAssetBundleLoader::Complete() {
    auto keep = shared_from_this();
    if (!bundleInfo) {
        state = LoadState::State_Complete;
        bundleInfo = bundleManager->CreateBundleInfo(this, nullptr, std::move(_bundle));
        bundleInfo->SetReady(true);
        std::weak_ptr<AssetBundleLoader> self = keep;
        bundleInfo->onUnloaded = [self](AssetBundleInfo* abi) {
            if (auto me = std::static_pointer_cast<MobileAssetBundleLoader>(self.lock())) me->OnBundleUnload(abi);
        };
        if (depLoaders)
            for (auto& dep : *depLoaders) bundleInfo->AddDependency(dep->bundleInfo);
        _bundle.reset();
    }
    AssetBundleLoader::Complete();
}

void MobileAssetBundleLoader::Error() {
    state = LoadState::State_Error;
    _hasError = true;
    bundleInfo = nullptr;
    AssetBundleLoader::Error();
}

void MobileAssetBundleLoader::OnBundleUnload(AssetBundleInfo*) {
    state = LoadState::State_None;
    bundleInfo = nullptr;
    SetPrority(0);
}

}  // namespace game::bundlekit
