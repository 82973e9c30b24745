#pragma once
// A loader stands for one bundle file: it brings the bundle's dependencies in, waits in the
// manager's queue for a slot, loads the file and calls the handlers of the requests with the
// bundle's record. The manager makes loaders; nothing else does.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace game::bundlekit {

class AssetBundleData;
class AssetBundleInfo;
class AssetBundleManager;

// Called once the bundle has loaded, with its record, or with none when it failed.
using LoadAssetCompleteHandler = std::function<void(const std::shared_ptr<AssetBundleInfo>& info)>;

enum class LoadState { State_None = 0, State_Loading = 1, State_Error = 2, State_Complete = 3 };

class AssetBundleLoader : public std::enable_shared_from_this<AssetBundleLoader> {
public:
    static int idCounter;

    AssetBundleLoader();
    virtual ~AssetBundleLoader();

    // Handlers of the requests made since the loader last finished, called in the order added.
    std::vector<LoadAssetCompleteHandler> onComplete;
    std::string bundleName;  // the full file name; empty for a missing bundle
    std::shared_ptr<AssetBundleData> bundleData;
    std::shared_ptr<AssetBundleInfo> bundleInfo;  // none while not loaded
    engine::Ref<AssetBundleManager> bundleManager;
    LoadState state = LoadState::State_None;
    // One loader per dependency, made on the first start.
    std::optional<std::vector<std::shared_ptr<AssetBundleLoader>>> depLoaders;

    int prority() const { return _prority; }
    // A new priority is pushed down to the dependencies whose priority is lower.
    void SetPrority(int value);
    int id() const { return id_; }

    // Queue order: higher priority first, then lower id first. Negative when this goes first.
    virtual int CompareTo(const AssetBundleLoader& other) const;
    virtual void Start();
    // Loads the bundle, and first its dependencies, before returning; afterwards the loader is
    // complete or failed, as an ordinary load ends. The base class starts an ordinary load.
    virtual void LoadSync();
    // How far the load has come, from 0 to 1 (1 once complete or failed); it counts the
    // dependencies' loads with its own.
    virtual float Progress() const;
    virtual void LoadBundle();
    virtual bool isComplete() const;
    virtual void Complete();
    virtual void Error();

    // Calls and clears the handlers without telling the manager.
    void FireEvent();

protected:
    void RefreshPrority();
    void CallHandlers();

    int _prority = 0;
    int id_ = 0;
};

}  // namespace game::bundlekit
