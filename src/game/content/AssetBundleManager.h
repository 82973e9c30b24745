#pragma once
// Loads the game's content from bundles. A caller asks for an asset by its path and gets, in a
// later frame, the record of the loaded bundle. The manager reads the dependency file at
// initialisation, makes a loader per bundle, starts the queued file loads in priority order while
// slots are open, and every 5 s unloads the bundles that nobody holds any more.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/content/AssetBundleDataReader.h"
#include "game/content/AssetBundleInfo.h"
#include "game/content/AssetBundleLoadProgress.h"
#include "game/content/AssetBundleLoader.h"
#include "game/content/AssetBundlePathResolver.h"

namespace game::bundlekit {

class AssetBundleManager : public engine::Component {
    DESCRIBED(AssetBundleManager, engine::Component)
public:
    using LoadAssetCompleteHandler = bundlekit::LoadAssetCompleteHandler;
    using LoadProgressHandler = std::function<void(const AssetBundleLoadProgress& progress)>;

    static constexpr int MAX_REQUEST = 100;
    static inline const std::string version = "0.1.0";
    static inline const std::string NAME = "AssetBundleManager";
    static inline bool enableLog = false;  // logs each unload
    static AssetBundleManager* Instance;   // the manager made last

    // Between two sweeps; at most kSweepLimit bundles go per sweep.
    static constexpr double kSweepInterval = 5.0;
    static constexpr int kSweepLimit = 20;

    AssetBundleManager();
    ~AssetBundleManager() override;

    // Reads the dependency file (the cached copy, else the packaged one) and then calls `callback`,
    // also when no file could be read.
    void Init(std::function<void()> callback);
    // Chooses the reader by the file's first characters and reads; then calls `callback`. False
    // when the file was malformed (logged); the data read before then stay in use.
    bool Init(std::span<const uint8_t> depStream, std::function<void()> callback);
    // Adds the entries of another file to the reader in use.
    void InitOffline(std::span<const uint8_t> depStream, std::function<void()> callback);
    virtual void InitComplete();

    std::shared_ptr<AssetBundleLoader> Load(const std::string& path, LoadAssetCompleteHandler handler);
    std::shared_ptr<AssetBundleLoader> Load(const std::string& path, int prority, LoadAssetCompleteHandler handler);
    // Opens the bundle of the asset at `path`, and the bundles it depends on, before returning:
    // its record, or none when it is missing or cannot be read. Handlers of loads over frames
    // that wait for the same bundle are called with the record.
    std::shared_ptr<AssetBundleInfo> LoadSync(const std::string& path);
    // Stops all loading, unloads every bundle and forgets every loader.
    void RemoveAll();
    const std::string* GetAssetBundleFullName(const std::string& shortFileName) const;

    bool isCurrentLoading() const { return _isCurrentLoading; }
    AssetBundleDataReader* depInfoReader() const { return _depInfoReader.get(); }

    // For the loaders.
    virtual std::shared_ptr<AssetBundleLoader> CreateLoader();
    std::shared_ptr<AssetBundleLoader> CreateLoader(const std::string& abFileName,
                                                    const std::optional<std::string>& oriName);
    void Enqueue(const std::shared_ptr<AssetBundleLoader>& loader);
    void LoadComplete(AssetBundleLoader* loader);
    void LoadError(AssetBundleLoader* loader);

    // Records.
    std::shared_ptr<AssetBundleInfo> CreateBundleInfo(AssetBundleLoader* loader, std::shared_ptr<AssetBundleInfo> abi,
                                                      std::unique_ptr<engine::storage::Bundle> bundle);
    void RemoveBundleInfo(const std::shared_ptr<AssetBundleInfo>& abi);
    std::shared_ptr<AssetBundleInfo> GetBundleInfo(const std::string& key) const;
    void RemoveBundle(const std::string& key);
    void CheckUnusedBundle();
    void UnloadUnusedBundle(bool force);

    LoadProgressHandler onProgress;
    std::unique_ptr<AssetBundlePathResolver> pathResolver;

    void OnUpdate() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine LoadDepInfo();
    void CheckNewLoaders();
    void CheckQueue();
    void LoadBundle(const std::shared_ptr<AssetBundleLoader>& loader);
    void StopSweep();

    int _requestRemain = MAX_REQUEST;
    std::vector<std::shared_ptr<AssetBundleLoader>> _requestQueue;
    std::vector<std::shared_ptr<AssetBundleLoader>> _currentLoadQueue;
    std::vector<std::shared_ptr<AssetBundleLoader>> _nonCompleteLoaderSet;  // in order of first request
    std::vector<std::shared_ptr<AssetBundleLoader>> _thisTimeLoaderSet;
    std::map<std::string, std::shared_ptr<AssetBundleInfo>> _loadedAssetBundle;
    std::map<std::string, std::shared_ptr<AssetBundleLoader>> _loaderCache;
    bool _isCurrentLoading = false;
    AssetBundleLoadProgress _progress;
    std::unique_ptr<AssetBundleDataReader> _depInfoReader;
    std::function<void()> _initCallback;

    // Loaders whose file load holds a slot; only they give one back.
    std::set<const AssetBundleLoader*> _slotHolders;
    int sweepSystem_ = 0;
    double nextSweep_ = 0;
};

}  // namespace game::bundlekit

DESCRIBE_SHARED(game::bundlekit::AssetBundleManager, isCurrentLoading, RemoveAll, CheckUnusedBundle, enableLog)
