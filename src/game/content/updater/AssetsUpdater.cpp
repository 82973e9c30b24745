/*
 * Drives an update as a routine that walks through states, tells listeners of each change and can
 * be stopped from outside or from within a listener. StartUpdate gives the routine a new
 * generation number and Stop raises that number; Enter and Progress check it after the listeners
 * have run. CompareAsset turns the old and new bundle lists and manifests into names to download
 * and names to delete. SaveDownloadCacheData records finished bundles, which a later CompareAsset
 * can then leave out of the download list.
 */
#include "game/content/updater/AssetsUpdater.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/scene/Log.h"
#include "engine/storage/SafePath.h"
#include "game/content/updater/DownloadCache.h"
#include "game/content/updater/PathResolver.h"

namespace game::bundlekit {
namespace fs = std::filesystem;

namespace {

// Single bits, so that one int per name can hold several: a name in both lists has 1 + 2 = 3, and
// being native in the new manifest as well makes it 3 + 8 = 11.
constexpr int kInOldList = 1;
constexpr int kInNewList = 2;
constexpr int kNativeInOld = 4;
constexpr int kNativeInNew = 8;

}  // namespace

AssetsUpdater::AssetsUpdater() {
    Reset();
}

AssetsUpdater::~AssetsUpdater() = default;

std::string_view AssetsUpdater::StateName(State state) {
    // Kept in the order of the State values, since the value is the index; a negative value
    // becomes a huge size_t and so gives "Unknown" too.
    static constexpr std::string_view names[] = {"None",
                                                 "Preprocess",
                                                 "Initialize",
                                                 "VerifyUrl",
                                                 "DownloadMainConfig",
                                                 "UpdateAssetBundle",
                                                 "CopyCacheFile",
                                                 "Dispose",
                                                 "Completed",
                                                 "Failed",
                                                 "Cancel",
                                                 "Abort",
                                                 "Max"};
    auto i = static_cast<size_t>(state);
    return i < std::size(names) ? names[i] : "Unknown";
}

bool AssetsUpdater::StartUpdate(std::vector<std::string> urls) {
    // A stopped update has isDone set, so another may follow it without a Reset.
    if (!isDone && currentState != State::None) return false;
    if (urls.empty()) {
        Error(ErrorCode::ParameterError, "no address to update from");
        return false;
    }
    m_Urls = std::move(urls);
    m_CurUrl.reset();
    Generation generation = ++m_Generation;
    engine::StartRoutine(this, UpdateRoutine(generation));  // runs to its first wait inside this call
    return true;
}

bool AssetsUpdater::Enter(State state, Generation generation) {
    // A count rather than a flag, because calls nest: a listener may stop this update and start
    // the next, whose routine can enter a state before this call returns.
    ++m_RoutineRaising;
    UpdateState(state);
    --m_RoutineRaising;
    return !Stopped(generation);
}

bool AssetsUpdater::Progress(float current, float total, Generation generation) {
    ++m_RoutineRaising;
    UpdateCompleteValue(current, total);
    --m_RoutineRaising;
    return !Stopped(generation);
}

void AssetsUpdater::Reset() {
    isDone = false;
    currentState = State::None;
    errorCode = ErrorCode::None;
    currentStateCompleteValue = 0;
    currentStateTotalValue = 0;
    m_CurUrl.reset();
}

void AssetsUpdater::CancelUpdate() {
    Stop(false);
}
void AssetsUpdater::AbortUpdate() {
    Stop(true);
}

void AssetsUpdater::Stop(bool abort) {
    ++m_Generation;
    // A routine whose listener stops the update is still on the stack: it ends by itself once the listener has
    // returned, rather than being destroyed under its own feet.
    if (m_RoutineRaising == 0) engine::StopAllRoutines(this);
    if (m_Verify) {
        m_Verify->Abort();
        m_Verify.reset();
    }
    if (m_Downloader) abort ? m_Downloader->Abort() : m_Downloader->Cancel();
    if (m_FileDownload) {
        abort ? m_FileDownload->Abort() : m_FileDownload->Cancel();
        m_FileDownload.reset();
    }
    // The record needs the downloader's list of finished bundles, so the downloader goes only afterwards. A
    // record that cannot be written costs the next update some downloads, and the stop still ends with OnDone.
    try {
        SaveDownloadCacheData();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AssetsUpdater could not record the finished bundles: ") + e.what());
    }
    m_Downloader.reset();
    // The state may change only now, because SaveDownloadCacheData looks at the state that the
    // update had reached. isDone follows after this, so that it is set by the time the OnDone
    // listeners run.
    UpdateState(abort ? State::Abort : State::Cancel);
    isDone = true;
    RaiseDone();
}

// Records and logs the code but leaves the state and isDone alone, so ending the update is up to
// the caller.
void AssetsUpdater::Error(ErrorCode code, const std::string& msg) {
    errorCode = code;
    std::string line(ErrorCodeName(code));
    if (!msg.empty()) line += "-" + msg;
    engine::Log::Error(line);
}

void AssetsUpdater::UpdateState(State state) {
    currentState = state;
    RaiseUpdate();
}

void AssetsUpdater::UpdateCompleteValue(float current) {
    currentStateCompleteValue = current;
    RaiseUpdate();
}

void AssetsUpdater::UpdateCompleteValue(float current, float total) {
    currentStateCompleteValue = current;
    currentStateTotalValue = total;
    RaiseUpdate();
}

void AssetsUpdater::RaiseUpdate() {
    // A copy is walked, so a listener may add or remove listeners meanwhile; the change counts
    // from the next raise.
    auto listeners = OnUpdate;
    for (auto& l : listeners)
        if (l) l(*this);
}

void AssetsUpdater::RaiseDone() {
    auto listeners = OnDone;
    for (auto& l : listeners)
        if (l) l(*this);
}

std::shared_ptr<ResourcesManifest> AssetsUpdater::OnLoadResourceFile() {
    return PathResolver::LoadResourceManifest();
}

void AssetsUpdater::SetDictionaryBit(OrderedMap<int>& map, const std::string& name, int bit) {
    map[name] |= bit;
}

void AssetsUpdater::CompareAsset(std::vector<std::string>& downList, std::vector<std::string>& deleteList,
                                 const std::optional<BundleList>& oldList, const std::optional<BundleList>& newList,
                                 const ResourcesManifest* oldResources, const ResourcesManifest* newResources) {
    downList.clear();
    deleteList.clear();
    if (!oldList) {
        // Both lists stay empty here, just as when nothing has changed, so errorCode is what tells
        // the two cases apart.
        Error(ErrorCode::LoadMainManifestFailed, "Local Manifest no Find");
        return;
    }
    OrderedMap<int> bits;
    for (const auto& name : oldList->GetAllAssetBundles()) SetDictionaryBit(bits, name, kInOldList);
    if (newList)
        for (const auto& name : newList->GetAllAssetBundles()) SetDictionaryBit(bits, name, kInNewList);
    auto addNative = [&](const ResourcesManifest* manifest, int bit) {
        if (!manifest) return;
        for (const auto& [key, entry] : manifest->data.assetbundles)
            if (entry.isNative) SetDictionaryBit(bits, entry.assetBundleName, bit);
    };
    addNative(oldResources, kNativeInOld);
    addNative(newResources, kNativeInNew);

    std::vector<std::string> newlyNative, inBoth;
    for (const auto& [name, b] : bits) {
        // A name that could lead outside the bundle folder is neither deleted nor downloaded.
        if (!engine::storage::SafePath::IsPlainRelative(name)) continue;
        // For example, 2 + 8 = 10 is newly native and downloaded, 1 + 2 + 4 + 8 = 15 goes on to
        // the hash check, and 1 + 4 = 5 is deleted. A name with 2 alone matches no branch and
        // lands in neither list.
        if ((b & (kNativeInOld | kNativeInNew)) == kNativeInNew)
            newlyNative.push_back(name);
        else if ((b & (kInOldList | kInNewList)) == (kInOldList | kInNewList))
            inBoth.push_back(name);
        else if (b & kInOldList)
            deleteList.push_back(name);
    }
    downList = newlyNative;
    for (const auto& name : inBoth) {
        // A bundle without a file at this path is skipped even when its hash has changed. newList
        // is set whenever this loop has a name, since inBoth takes only names that carry its bit.
        if (!fs::is_regular_file(PathResolver::GetFileFullName(name))) continue;
        if (oldList->GetAssetBundleHash(name) != newList->GetAssetBundleHash(name)) downList.push_back(name);
    }

    DownloadCache cache;
    std::string cacheFile = PathResolver::DOWNLOADCACHE_FILE_PATH();
    if (fs::exists(cacheFile)) cache.Load(cacheFile);
    if (cache.IsEmpty()) return;
    for (const auto& [name, entry] : cache.data.assetBundles) {
        if (!fs::is_regular_file(PathResolver::GetFileFullName(name)) || entry.hash.empty()) continue;
        // A recorded bundle is spared the download only when its hash equals the one in the new
        // list. This covers newly native names too, which were added above without a look at the
        // disk.
        if (!newList || entry.hash != newList->GetAssetBundleHash(name)) continue;
        downList.erase(std::remove(downList.begin(), downList.end(), name), downList.end());
    }
}

void AssetsUpdater::SaveDownloadCacheData() {
    // Relies on the State values rising with progress: a stop during VerifyUrl, for instance,
    // records nothing.
    if (static_cast<int>(currentState) < static_cast<int>(State::UpdateAssetBundle)) return;
    if (!fs::is_directory(PathResolver::CACHE_PATH())) return;
    auto newList = PathResolver::LoadCacheMainManifest();
    if (!newList) return;
    DownloadCache cache;
    std::string cacheFile = PathResolver::DOWNLOADCACHE_FILE_PATH();
    // Loaded first, so that entries recorded by an earlier update survive the save below.
    if (fs::exists(cacheFile)) cache.Load(cacheFile);
    if (m_Downloader) {
        for (const auto& name : m_Downloader->completeDownloads()) {
            std::string hash = newList->GetAssetBundleHash(name);
            if (!BundleList::IsValidHash(hash) || cache.IsExist(name)) continue;
            engine::Log::Info(fmt::format("{} - Cache Add:{}", cache.data.assetBundles.Size(), name));
            auto& entry = cache.data.assetBundles[name];
            entry.assetbundleName = name;
            entry.hash = hash;
        }
    }
    if (!cache.IsEmpty()) cache.Save(cacheFile);
}

}  // namespace game::bundlekit

DEFINE_DESCRIPTION(game::bundlekit::AssetsUpdater)
