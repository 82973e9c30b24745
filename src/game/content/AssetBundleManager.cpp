#include "game/content/AssetBundleManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/content/HashUtil.h"
#include "game/content/ListPool.h"
#include "game/content/MissAssetBundleLoader.h"
#include "game/content/MobileAssetBundleLoader.h"

namespace game::bundlekit {

AssetBundleManager* AssetBundleManager::Instance = nullptr;

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

AssetBundleManager::AssetBundleManager() : pathResolver(std::make_unique<AssetBundlePathResolver>()) {
    Instance = this;
    // Templates read from bundles name other templates and assets of the open bundles.
    engine::storage::Bundle::UseForTemplates();
}

AssetBundleManager::~AssetBundleManager() {
    StopSweep();
    if (Instance == this) Instance = nullptr;
}

void AssetBundleManager::OnCreate() {
    // The sweep is a repeating call: at once, then every 5 s of game time, also while hidden.
    CheckUnusedBundle();
    nextSweep_ = engine::Time::time() + kSweepInterval;
    engine::Ref<AssetBundleManager> self(this);
    sweepSystem_ = engine::Scene::Current().AddSystem(engine::Phase::Timers, [self](float) {
        if (!self) return;
        if (engine::Time::time() < self->nextSweep_) return;
        self->nextSweep_ += kSweepInterval;
        self->CheckUnusedBundle();
    });
}

void AssetBundleManager::OnDestroy() {
    StopSweep();
    RemoveAll();
}

void AssetBundleManager::StopSweep() {
    if (sweepSystem_) engine::Scene::Current().RemoveSystem(sweepSystem_);
    sweepSystem_ = 0;
}

std::shared_ptr<AssetBundleLoader> AssetBundleManager::Load(const std::string& path, LoadAssetCompleteHandler handler) {
    return Load(path, 0, std::move(handler));
}

std::shared_ptr<AssetBundleLoader> AssetBundleManager::Load(const std::string& path, int prority,
                                                            LoadAssetCompleteHandler handler) {
    std::string fileName = HashUtil::BundleFileName(path);
    std::shared_ptr<AssetBundleLoader> loader = CreateLoader(fileName, path);
    if (prority != loader->prority()) loader->SetPrority(prority);
    if (handler) loader->onComplete.push_back(std::move(handler));
    _isCurrentLoading = true;
    if (!Contains(_nonCompleteLoaderSet, loader)) _nonCompleteLoaderSet.push_back(loader);
    if (!Contains(_thisTimeLoaderSet, loader)) _thisTimeLoaderSet.push_back(loader);
    return loader;
}

std::shared_ptr<AssetBundleInfo> AssetBundleManager::LoadSync(const std::string& path) {
    std::shared_ptr<AssetBundleLoader> loader = CreateLoader(HashUtil::BundleFileName(path), path);
    loader->LoadSync();
    return loader->bundleInfo;
}

std::shared_ptr<AssetBundleLoader> AssetBundleManager::CreateLoader() {
    return std::make_shared<MobileAssetBundleLoader>();
}

std::shared_ptr<AssetBundleLoader> AssetBundleManager::CreateLoader(const std::string& abFileName,
                                                                    const std::optional<std::string>& oriName) {
    if (auto it = _loaderCache.find(abFileName); it != _loaderCache.end()) return it->second;
    std::shared_ptr<AssetBundleData> data;
    if (_depInfoReader) {
        data = _depInfoReader->GetAssetBundleInfo(abFileName);
        if (!data && oriName) data = _depInfoReader->GetAssetBundleInfoByShortName(HashUtil::Lower(*oriName));
    }
    if (data) {
        std::shared_ptr<AssetBundleLoader> loader = CreateLoader();
        loader->bundleManager = this;
        loader->bundleData = data;
        loader->bundleName = data->fullName;
        _loaderCache[abFileName] = loader;
        return loader;
    }
    auto miss = std::make_shared<MissAssetBundleLoader>();
    miss->bundleManager = this;
    return miss;
}

void AssetBundleManager::OnUpdate() {
    if (!_isCurrentLoading) return;
    CheckNewLoaders();
    CheckQueue();
}

void AssetBundleManager::CheckNewLoaders() {
    if (_nonCompleteLoaderSet.empty()) return;
    auto* loaders = ListPool<std::shared_ptr<AssetBundleLoader>>::Get();
    loaders->assign(_nonCompleteLoaderSet.begin(), _nonCompleteLoaderSet.end());
    _nonCompleteLoaderSet.clear();
    // A loader requested again while it still loads stays in the queue once: its one completion
    // must be able to end the batch.
    for (auto& l : *loaders)
        if (!Contains(_currentLoadQueue, l)) _currentLoadQueue.push_back(l);
    _progress = AssetBundleLoadProgress();
    _progress.total = static_cast<int>(_currentLoadQueue.size());
    for (auto& l : *loaders) l->Start();
    ListPool<std::shared_ptr<AssetBundleLoader>>::Release(loaders);
}

void AssetBundleManager::CheckQueue() {
    if (_requestRemain <= 0) return;
    if (!_requestQueue.empty())
        std::stable_sort(_requestQueue.begin(), _requestQueue.end(),
                         [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    while (_requestRemain > 0 && !_requestQueue.empty()) {
        std::shared_ptr<AssetBundleLoader> loader = _requestQueue.front();
        _requestQueue.erase(_requestQueue.begin());
        LoadBundle(loader);
    }
}

void AssetBundleManager::LoadBundle(const std::shared_ptr<AssetBundleLoader>& loader) {
    if (loader->isComplete()) return;
    _slotHolders.insert(loader.get());
    --_requestRemain;
    loader->LoadBundle();
}

void AssetBundleManager::Enqueue(const std::shared_ptr<AssetBundleLoader>& loader) {
    if (!Contains(_requestQueue, loader)) _requestQueue.push_back(loader);
}

void AssetBundleManager::LoadComplete(AssetBundleLoader* loader) {
    if (_slotHolders.erase(loader)) ++_requestRemain;
    auto it = std::find_if(_currentLoadQueue.begin(), _currentLoadQueue.end(),
                           [&](const auto& l) { return l.get() == loader; });
    std::shared_ptr<AssetBundleLoader> finished = it != _currentLoadQueue.end() ? *it : nullptr;
    if (it != _currentLoadQueue.end()) _currentLoadQueue.erase(it);
    if (onProgress) {
        _progress.loader = finished ? finished : loader->shared_from_this();
        _progress.complete = _progress.total - static_cast<int>(_currentLoadQueue.size());
        onProgress(_progress);
    }
    if (_currentLoadQueue.empty() && _nonCompleteLoaderSet.empty()) {
        _isCurrentLoading = false;
        for (auto& l : _thisTimeLoaderSet)
            if (l->bundleInfo && l->bundleInfo->isReady())
                l->bundleInfo->_readyTime = static_cast<float>(engine::Time::time());
        _thisTimeLoaderSet.clear();
    }
}

void AssetBundleManager::LoadError(AssetBundleLoader* loader) {
    engine::Log::Warning("Cant load AB : " + loader->bundleName);
    LoadComplete(loader);
}

void AssetBundleManager::RemoveAll() {
    engine::StopAllRoutines(this);
    _currentLoadQueue.clear();
    _requestQueue.clear();
    auto records = _loadedAssetBundle;
    for (auto& [name, abi] : records) abi->Dispose();
    _loadedAssetBundle.clear();
    _loaderCache.clear();
    // The loads stopped above will never finish, so the slots they held come back now.
    _requestRemain += static_cast<int>(_slotHolders.size());
    _slotHolders.clear();
}

const std::string* AssetBundleManager::GetAssetBundleFullName(const std::string& shortFileName) const {
    return _depInfoReader ? _depInfoReader->GetFullName(shortFileName) : nullptr;
}

}  // namespace game::bundlekit

DEFINE_DESCRIPTION(game::bundlekit::AssetBundleManager)
