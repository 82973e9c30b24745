#pragma once
// Brings the bundles in the writable bundle folder up to the version that a content server offers, one state at a
// time, reporting each state and its progress to listeners. The owner calls Update once per frame; the transfers
// run on the network thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/updater/AssetBundleDownloader.h"
#include "game/content/updater/BundleList.h"
#include "game/content/updater/ErrorCode.h"
#include "game/content/updater/FileDownload.h"
#include "game/content/updater/OrderedMap.h"
#include "game/content/updater/ResourcesManifest.h"
#include "game/content/updater/StepRoutine.h"
#include "game/content/updater/URLVerify.h"

namespace game::bundlekit {

class AssetsUpdater {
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
    ~AssetsUpdater();
    AssetsUpdater(const AssetsUpdater&) = delete;
    AssetsUpdater& operator=(const AssetsUpdater&) = delete;

    // Starts an update from these base addresses; false while one runs, and false with ParameterError for an
    // empty list. It keeps errorCode, isDone and the progress: call Reset first to restart a finished updater.
    bool StartUpdate(std::vector<std::string> urls);
    void Reset();
    void CancelUpdate();
    void AbortUpdate();
    // Resumes the update's routine; call once per frame.
    void Update();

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

private:
    struct Running {
        StepRoutine routine;
        uint64_t generation = 0;
    };
    class RoutineStopped {};

    StepRoutine UpdateRoutine();
    StepRoutine StartPreprocess();
    StepRoutine StartInitialize();
    StepRoutine StartVerifyUrl();
    StepRoutine StartDownloadMainConfig();
    StepRoutine StartUpdateAssetBundle();
    StepRoutine StartCopyCacheFile();
    StepRoutine StartDispose();
    StepRoutine RunState(State state);

    void UpdateState(State state);
    void RaiseUpdate();
    void RaiseDone();
    void Stop(bool abort);
    // Routine code calls it after raising an event: a listener may have cancelled the update.
    void ThrowIfStopped() const;
    void ResumeRoutine();

    std::vector<std::string> m_Urls;
    std::optional<std::string> m_CurUrl;
    std::unique_ptr<FileDownload> m_FileDownload;
    std::unique_ptr<AssetBundleDownloader> m_Downloader;
    std::unique_ptr<URLVerify> m_Verify;
    std::shared_ptr<Running> m_Routine;
    Running* m_Current = nullptr;  // the routine being resumed, if any
    uint64_t m_Generation = 0;
};

}  // namespace game::bundlekit
