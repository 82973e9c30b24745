#include "game/content/MobileAssetBundleLoader.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/storage/BundleLoad.h"
#include "engine/storage/LocalFile.h"
#include "engine/storage/WholeFile.h"
#include "engine/time/Time.h"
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

void MobileAssetBundleLoader::MakeDepLoaders() {
    if (depLoaders) return;
    depLoaders.emplace();
    if (bundleData)
        for (const auto& name : bundleData->dependencies)
            depLoaders->push_back(bundleManager->CreateLoader(name, std::nullopt));
    RefreshPrority();
}

void MobileAssetBundleLoader::LoadSync() {
    auto keep = shared_from_this();
    if (_hasError) {
        state = LoadState::State_Error;
        Error();
        return;
    }
    if (state == LoadState::State_Complete && bundleInfo) return;
    if (state == LoadState::State_Error) {
        Error();
        return;
    }
    // A load over frames that is under way ends later by itself; its handlers run now, with this
    // load's record, and its own result is dropped when it arrives.
    state = LoadState::State_Loading;
    MakeDepLoaders();
    for (auto& dep : *depLoaders)
        if (!dep->isComplete()) dep->LoadSync();
    _bundle = OpenNow();
    if (!_bundle) {
        Error();
        return;
    }
    Complete();
    // Its minimum life counts from now, as for the bundles of a batch.
    if (bundleInfo) bundleInfo->_readyTime = static_cast<float>(engine::Time::time());
}

std::unique_ptr<engine::storage::Bundle> MobileAssetBundleLoader::OpenNow() {
    std::string cached = fmt::format("{0}/{1}", bundleManager->pathResolver->BundleCacheDir(), bundleName);
    std::string source = bundleManager->pathResolver->GetBundleSourceFile(bundleName, true);
    std::string error;
    std::error_code ec;
    if (std::filesystem::exists(cached, ec)) {
        try {
            if (auto bytes = engine::storage::LocalFile::Read(cached, &error)) {
                auto bundle = engine::storage::Bundle::Open(*bytes, cached);
                bundle->List();
                return bundle;
            }
        } catch (const std::exception& e) {
            error = e.what();
        }
        engine::Log::Warning(
            fmt::format("cached bundle {} cannot be opened ({}); using the packaged one", cached, error));
        std::filesystem::remove(cached, ec);
        error.clear();
    }
    auto bytes = engine::storage::LocalFile::Read(source, &error);
    if (!bytes) {
        engine::Log::Info(
            fmt::format("packaged bundle {}: {}", bundleName, error.empty() ? "cannot read " + source : error));
        return nullptr;
    }
    std::unique_ptr<engine::storage::Bundle> bundle;
    try {
        bundle = engine::storage::Bundle::Open(*bytes, source);
    } catch (const std::exception& e) {
        engine::Log::Info(fmt::format("packaged bundle {}: {}", bundleName, e.what()));
        return nullptr;
    }
    std::string why;
    if (!engine::storage::WholeFile::Write(cached, *bytes, &why))
        engine::Log::Warning(fmt::format("cannot keep a copy of bundle {}: {}", bundleName, why));
    bundle->List();
    return bundle;
}

float MobileAssetBundleLoader::Progress() const {
    if (isComplete()) return 1.0f;
    if (state == LoadState::State_None) return 0.0f;
    float sum = _fileLoad ? _fileLoad->Progress() : 0.0f;
    int parts = 1;
    if (depLoaders) {
        for (const auto& dep : *depLoaders) sum += dep->Progress();
        parts += static_cast<int>(depLoaders->size());
    }
    return sum / static_cast<float>(parts);
}

void MobileAssetBundleLoader::LoadDepends() {
    auto keep = shared_from_this();
    MakeDepLoaders();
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
    _fileLoad = load;
    engine::WaitUntil loaded{[load] { return load->IsDone(); }};
    co_await loaded;
    if (state == LoadState::State_Complete) co_return;  // a load at once came first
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
    _fileLoad = load;
    engine::WaitUntil loaded{[load] { return load->IsDone(); }};
    co_await loaded;
    if (state == LoadState::State_Complete) co_return;  // a load at once came first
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
    }
    _bundle.reset();
    _fileLoad.reset();
    AssetBundleLoader::Complete();
}

void MobileAssetBundleLoader::Error() {
    _fileLoad.reset();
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
