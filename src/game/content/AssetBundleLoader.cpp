/*
 * Supplies what loaders share: queue order, priorities and the finish. Complete and Error call the
 * waiting handlers first and then tell the manager, while FireEvent leaves the manager out. The
 * loading itself is left to derived classes.
 */
#include "game/content/AssetBundleLoader.h"

#include "engine/scene/Component.h"
#include "game/content/AssetBundleInfo.h"
#include "game/content/AssetBundleManager.h"

namespace game::bundlekit {

int AssetBundleLoader::idCounter = 0;

AssetBundleLoader::AssetBundleLoader() : id_(idCounter++) {}

AssetBundleLoader::~AssetBundleLoader() = default;

void AssetBundleLoader::SetPrority(int value) {
    if (value == _prority) return;
    _prority = value;
    RefreshPrority();
}

void AssetBundleLoader::RefreshPrority() {
    if (!depLoaders) return;
    // Priorities are only raised, and SetPrority passes the new value further down. Equal ones are
    // skipped, so the spread ends even in a cycle.
    for (auto& dep : *depLoaders)
        if (dep->prority() < _prority) dep->SetPrority(_prority);
}

// Priority 2 goes before 0 whatever the ids; at equal priority, id 3 goes before 5.
int AssetBundleLoader::CompareTo(const AssetBundleLoader& other) const {
    if (other.prority() != _prority) return other.prority() > _prority ? 1 : -1;
    return id_ < other.id_ ? -1 : (id_ > other.id_ ? 1 : 0);
}

void AssetBundleLoader::Start() {
    // A fresh id places the loader behind those of equal priority that started earlier.
    id_ = idCounter++;
}

void AssetBundleLoader::LoadSync() {
    Start();
}

float AssetBundleLoader::Progress() const {
    return isComplete() ? 1.0f : 0.0f;
}

void AssetBundleLoader::LoadBundle() {}

bool AssetBundleLoader::isComplete() const {
    return state == LoadState::State_Error || state == LoadState::State_Complete;
}

void AssetBundleLoader::CallHandlers() {
    // The list is emptied first, so a handler added during the calls waits for the next finish.
    std::vector<LoadAssetCompleteHandler> handlers = std::move(onComplete);
    onComplete.clear();
    std::shared_ptr<AssetBundleInfo> info = bundleInfo;
    // A failing handler must not keep the others, or the manager's bookkeeping, from running.
    for (auto& h : handlers)
        if (h) engine::Guarded("bundle load handler", nullptr, [&] { h(info); });
}

void AssetBundleLoader::Complete() {
    // Keeps the loader alive if a handler or the manager drops the last other reference.
    auto keep = shared_from_this();
    CallHandlers();
    bundleManager->LoadComplete(this);
}

void AssetBundleLoader::Error() {
    auto keep = shared_from_this();
    CallHandlers();
    bundleManager->LoadError(this);
}

void AssetBundleLoader::FireEvent() {
    auto keep = shared_from_this();
    CallHandlers();
}

}  // namespace game::bundlekit
