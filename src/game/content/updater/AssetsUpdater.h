#pragma once
// Brings the bundles in the writable bundle folder up to the version that a content server offers, one state at a
// time, reporting each state and its progress to listeners. A component: its update runs as a routine on it,
// resumed once per frame, while the transfers run on the network thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/content/updater/AssetBundleDownloader.h"
#include "game/content/updater/BundleList.h"
#include "game/content/updater/ErrorCode.h"
#include "game/content/updater/FileDownload.h"
#include "game/content/updater/OrderedMap.h"
#include "game/content/updater/ResourcesManifest.h"
#include "game/content/updater/URLVerify.h"

namespace game::bundlekit {

class AssetsUpdater : public engine::Component {
    DESCRIBED(AssetsUpdater, engine::Component)
public:
    enum class State : int {
        None = 0,
        Preprocess = 1,
        Initialize = 2,
        VerifyUrl = 3,
        DownloadMainConfig = 4,
        UpdateAssetBundle = 5,
        CopyCacheFile = 6,
        Dispose = 7,
        Completed = 8,
        Failed = 9,
        Cancel = 10,
        Abort = 11,
        Max = 12,
    };
    using Listener = std::function<void(AssetsUpdater&)>;

    AssetsUpdater();
    ~AssetsUpdater() override;

    // Starts an update from these base addresses; false while one runs, and false with ParameterError for an
    // empty list. It keeps errorCode, isDone and the progress: call Reset first to restart a finished updater.
    bool StartUpdate(std::vector<std::string> urls);
    void Reset();
    void CancelUpdate();
    void AbortUpdate();

    std::shared_ptr<ResourcesManifest> OnLoadResourceFile();
    void CompareAsset(std::vector<std::string>& downList, std::vector<std::string>& deleteList,
                      const std::optional<BundleList>& oldList, const std::optional<BundleList>& newList,
                      const ResourcesManifest* oldResources, const ResourcesManifest* newResources);
    static void SetDictionaryBit(OrderedMap<int>& map, const std::string& name, int bit);
    void Error(ErrorCode code, const std::string& msg = {});
    void UpdateCompleteValue(float current);
    void UpdateCompleteValue(float current, float total);
    void SaveDownloadCacheData();

    State currentState = State::None;
    ErrorCode errorCode = ErrorCode::None;
    bool isDone = false;
    bool isFailed() const { return errorCode != ErrorCode::None; }
    float currentStateCompleteValue = 0;
    float currentStateTotalValue = 0;
    std::vector<Listener> OnUpdate;
    std::vector<Listener> OnDone;

    const std::vector<std::string>& Urls() const { return m_Urls; }
    const std::optional<std::string>& CurUrl() const { return m_CurUrl; }
    const AssetBundleDownloader* Downloader() const { return m_Downloader.get(); }

    static std::string_view StateName(State state);

protected:
    void OnCreate() override { Reset(); }

private:
    // Each update's routines carry the generation that started them: a stop or a new start changes it, and a
    // routine that finds it changed after raising an event ends there (a listener may have stopped the update).
    using Generation = uint64_t;

    engine::Routine UpdateRoutine(Generation generation);
    engine::Routine StartPreprocess(Generation generation);
    engine::Routine StartInitialize(Generation generation);
    engine::Routine StartVerifyUrl(Generation generation);
    engine::Routine StartDownloadMainConfig(Generation generation);
    engine::Routine StartUpdateAssetBundle(Generation generation);
    engine::Routine StartCopyCacheFile(Generation generation);
    engine::Routine StartDispose(Generation generation);
    engine::Routine RunState(State state, Generation generation);

    void UpdateState(State state);
    void RaiseUpdate();
    void RaiseDone();
    void Stop(bool abort);
    // Raises from routine code; false when the update was stopped meanwhile.
    bool Enter(State state, Generation generation);
    bool Progress(float current, float total, Generation generation);
    bool Stopped(Generation generation) const { return generation != m_Generation; }

    std::vector<std::string> m_Urls;
    std::optional<std::string> m_CurUrl;
    std::unique_ptr<FileDownload> m_FileDownload;
    std::unique_ptr<AssetBundleDownloader> m_Downloader;
    std::unique_ptr<URLVerify> m_Verify;
    Generation m_Generation = 0;
    int m_RoutineRaising = 0;  // listeners raised from routine code are running
};

}  // namespace game::bundlekit

DESCRIBE_SHARED(game::bundlekit::AssetsUpdater, currentState, errorCode, isDone, currentStateCompleteValue,
                currentStateTotalValue, StartUpdate, Reset, CancelUpdate, AbortUpdate)
