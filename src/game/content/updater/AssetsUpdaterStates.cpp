// The update routine and the routine of each of its states.
#include <fmt/format.h>

#include <filesystem>

#include "engine/scene/Log.h"
#include "engine/storage/SafePath.h"
#include "game/content/updater/AssetsUpdater.h"
#include "game/content/updater/FileHelper.h"
#include "game/content/updater/PathResolver.h"

namespace game::bundlekit {
namespace fs = std::filesystem;

namespace {

// The code that a file-system error inside a state fails the update with.
ErrorCode FailureOf(AssetsUpdater::State state) {
    using State = AssetsUpdater::State;
    // The code depends only on the state that was running, not on which file operation threw.
    // UpdateAssetBundle takes the default branch; Dispose would too, but UpdateRoutine only logs a
    // failed clean-up and asks for no code.
    switch (state) {
        case State::Preprocess:
        case State::Initialize:
            return ErrorCode::PreprocessError;
        case State::VerifyUrl:
            return ErrorCode::InvalidURL;
        case State::DownloadMainConfig:
        case State::CopyCacheFile:
            return ErrorCode::DownloadMainConfigFileFailed;
        default:
            return ErrorCode::DonwloadAssetBundleFailed;
    }
}

}  // namespace

// Walks the states by their numeric value, so the order of the enumerators from Preprocess (1) to
// Dispose (7) is the order of the update. A failure does not leave the loop: if VerifyUrl sets an
// error, states 4 to 6 are still entered but return at once on errorCode, Dispose does its work,
// and the update then ends in Failed.
engine::Routine AssetsUpdater::UpdateRoutine(Generation generation) {
    for (int s = static_cast<int>(State::Preprocess); s <= static_cast<int>(State::Dispose); ++s) {
        auto state = static_cast<State>(s);
        if (!Enter(state, generation)) co_return;
        // A folder that is a file, a file that cannot be removed or written: the state fails, the later ones
        // end at once, and the update still reaches its end and OnDone.
        std::string failure;
        // The message is carried out of the handler so that the stop check below comes first: an
        // exception from an update that was stopped meanwhile is dropped and sets no error code.
        try {
            auto step = RunState(state, generation);
            co_await std::move(step);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        // A state whose listener stopped the update just returns, which looks like a normal finish
        // from here. Without this check the old routine would go on to the next state.
        if (Stopped(generation)) co_return;
        if (!failure.empty()) {
            if (state == State::Dispose) {
                // The update itself is over: what could not be cleaned up stays for the next one.
                engine::Log::Warning("AssetsUpdater clean-up failed: " + failure);
            } else {
                Error(FailureOf(state), failure);
            }
        }
    }
    if (!Enter(errorCode != ErrorCode::None ? State::Failed : State::Completed, generation)) co_return;
    // Set before the done listeners run, so that they already find the update finished.
    isDone = true;
    ++m_RoutineRaising;
    RaiseDone();
    --m_RoutineRaising;
}

// Only picks the routine; UpdateRoutine awaits it. Its loop passes values 1 to 7, which all have a
// case, so the empty routine of the default branch is not used by it.
engine::Routine AssetsUpdater::RunState(State state, Generation generation) {
    switch (state) {
        case State::Preprocess:
            return StartPreprocess(generation);
        case State::Initialize:
            return StartInitialize(generation);
        case State::VerifyUrl:
            return StartVerifyUrl(generation);
        case State::DownloadMainConfig:
            return StartDownloadMainConfig(generation);
        case State::UpdateAssetBundle:
            return StartUpdateAssetBundle(generation);
        case State::CopyCacheFile:
            return StartCopyCacheFile(generation);
        case State::Dispose:
            return StartDispose(generation);
        default:
            return engine::Routine();
    }
}

// Installs the packaged content when none is installed yet or when the packaged version is newer.
// The resources manifest decides this: both versions are compared first, then the main config
// files and native bundles are copied, and the manifest follows at the end.
engine::Routine AssetsUpdater::StartPreprocess(Generation) {
    fs::create_directories(PathResolver::PATH());
    const std::string manifestName = PathResolver::RESOURCES_MANIFEST_FILE_NAME;
    // The packaged manifest is first copied into the cache folder and loaded from there, so the
    // comparison leaves the installed one untouched.
    if (fs::exists(PathResolver::GetFileFullName(manifestName))) {
        std::string packagedCopy = PathResolver::GetCacheFileFullName(manifestName);
        auto copy =
            FileHelper::CopyPackagedFileToFile(PathResolver::GetInitialFileFullName(manifestName), packagedCopy);
        co_await std::move(copy);
        auto packaged = PathResolver::LoadResourceManifestByPath(packagedCopy);
        if (!packaged) {
            Error(ErrorCode::LoadResourcesMainFestFailed, "Initial path don't containsResourcesManifest.cfg!");
            co_return;
        }
        auto installed = PathResolver::LoadResourceManifest();
        // An installed manifest that cannot be loaded counts as outdated. With version 3 installed
        // and 4 packaged the copy is made; with equal versions, or a newer one installed by an
        // earlier update, it is skipped.
        bool needCopy = !installed || installed->data.version < packaged->data.version;
        std::error_code ignored;
        // The overload with an error code does not throw, so a copy that cannot be removed does
        // not fail the state.
        fs::remove(packagedCopy, ignored);
        if (!needCopy) co_return;
    }

    // An installed resources manifest stands for a whole initial copy (see above), so it is put in
    // place last: a copy cut short, by a kill say, is made again from the start next time.
    for (const auto& name : PathResolver::MAIN_CONFIG_NAME_ARRAY()) {
        if (name == manifestName) continue;
        auto copy = PathResolver::CopyInitialFileFile(name);
        co_await std::move(copy);
    }
    // The copy used for the version check has been removed by now, or was never made on a first
    // run, so the manifest is fetched into the cache folder again.
    const std::string packagedCopy = PathResolver::GetCacheFileFullName(manifestName);
    auto copyManifest =
        FileHelper::CopyPackagedFileToFile(PathResolver::GetInitialFileFullName(manifestName), packagedCopy);
    co_await std::move(copyManifest);
    auto manifest = PathResolver::LoadResourceManifestByPath(packagedCopy);
    if (!manifest) {
        std::error_code ignored;
        fs::remove(packagedCopy, ignored);
        Error(ErrorCode::PreprocessError, "Can't load ResourcesManifes File");
        co_return;
    }
    for (const auto& [key, entry] : manifest->data.assetbundles) {
        // Only entries marked native are taken from the packaged content; the others are passed
        // over here.
        if (!entry.isNative) continue;
        // The name becomes part of a path below the bundle folder, so one that is not a plain
        // relative path could lead outside it. Such an entry is skipped with a warning and the
        // rest of the copy goes on.
        if (!engine::storage::SafePath::IsPlainRelative(entry.assetBundleName)) {
            engine::Log::Warning(fmt::format("AssetBundleName is invalid : {}", entry.assetBundleName));
            continue;
        }
        // A name may contain folders: for "ui/menu" the folder "ui" has to exist before the file
        // is written.
        fs::create_directories(fs::path(PathResolver::GetFileFullName(entry.assetBundleName)).parent_path());
        auto copy = PathResolver::CopyInitialFileFile(entry.assetBundleName);
        co_await std::move(copy);
    }
    std::error_code moved;
    // Until this rename the installed manifest is missing, unreadable or older, so a failure here
    // makes the next update repeat the whole copy.
    fs::rename(packagedCopy, PathResolver::GetFileFullName(manifestName), moved);
    if (moved) Error(ErrorCode::PreprocessError, "Can't install ResourcesManifes File: " + moved.message());
}

engine::Routine AssetsUpdater::StartInitialize(Generation generation) {
    if (errorCode != ErrorCode::None) co_return;
    if (!Progress(0, 1, generation)) co_return;
    fs::create_directories(PathResolver::CACHE_PATH());
    if (!Progress(1, 1, generation)) co_return;
    // Ends the work of this frame, so the next state starts on a later one.
    auto next = engine::NextFrame();
    co_await next;
}

// Replaces each base address in place by the download address calculated from it, so Urls()
// returns the calculated ones from here on. The later states download from the first of them.
engine::Routine AssetsUpdater::StartVerifyUrl(Generation generation) {
    if (errorCode != ErrorCode::None) co_return;
    if (!Progress(0, 1, generation)) co_return;
    for (auto& url : m_Urls) url = PathResolver::CalcAssetBundleDownloadURL(url);
    // Needs a non-empty list, which StartUpdate ensures by refusing an empty one.
    m_CurUrl = m_Urls.front();
    // The result can be ignored because nothing follows here; UpdateRoutine makes its own stop
    // check after each state.
    Progress(1, 1, generation);
}

// Fetches the new main config files one after another into the cache folder. The installed ones
// stay as they are until StartCopyCacheFile, because the comparison in between needs both
// versions.
engine::Routine AssetsUpdater::StartDownloadMainConfig(Generation generation) {
    if (errorCode != ErrorCode::None) co_return;
    const auto& names = PathResolver::MAIN_CONFIG_NAME_ARRAY();
    for (size_t i = 0; i < names.size(); ++i) {
        m_FileDownload = std::make_unique<FileDownload>(*m_CurUrl, PathResolver::CACHE_PATH(), names[i]);
        m_FileDownload->Start();
        // The transfer runs on the network thread, so this routine only looks at its result once
        // per frame.
        while (!m_FileDownload->isDone()) {
            auto next = engine::NextFrame();
            co_await next;
        }
        if (m_FileDownload->isFailed()) {
            Error(ErrorCode::DownloadMainConfigFileFailed, names[i] + "download failed");
            co_return;
        }
        m_FileDownload.reset();
        if (!Progress(static_cast<float>(i), static_cast<float>(names.size()), generation)) co_return;
    }
    auto next = engine::NextFrame();
    co_await next;
}

// Compares the installed manifest and list with the downloaded ones, deletes the bundles that are
// no longer wanted and then downloads the needed ones straight into the bundle folder. The
// installed pair may be missing, in which case CompareAsset gets empty values; the new pair is
// required.
engine::Routine AssetsUpdater::StartUpdateAssetBundle(Generation generation) {
    if (errorCode != ErrorCode::None) co_return;
    // The total size is not known before the downloader has its list, so the progress starts at 0
    // of 0.
    if (!Progress(0, 0, generation)) co_return;
    auto installedResources = OnLoadResourceFile();
    auto newResources = PathResolver::LoadResourceManifestByPath(
        PathResolver::GetCacheFileFullName(PathResolver::RESOURCES_MANIFEST_FILE_NAME));
    if (!newResources) {
        Error(ErrorCode::loadNewResourcesManiFestFailed, "Can't Load new version ResourceManifest");
        co_return;
    }
    auto installedList = PathResolver::LoadMainManifest();
    auto newList = PathResolver::LoadCacheMainManifest();
    if (!newList) {
        Error(ErrorCode::LoadNewMainManifestFailed, "can't load new version MainManifest");
        co_return;
    }
    std::vector<std::string> downList, deleteList;
    CompareAsset(downList, deleteList, installedList, newList, installedResources.get(), newResources.get());
    for (const auto& name : deleteList) {
        std::string file = PathResolver::GetFileFullName(name);
        // A listed bundle need not be on disk, for instance when an earlier update already deleted
        // it before failing. One file is removed per frame, and a removal that throws fails the
        // state through UpdateRoutine.
        if (!fs::is_regular_file(file)) continue;
        fs::remove(file);
        auto next = engine::NextFrame();
        co_await next;
    }
    m_Downloader = std::make_unique<AssetBundleDownloader>(*m_CurUrl);
    // The new list is moved into shared ownership here, so newList must not be read after this
    // call; CompareAsset has to run before it.
    m_Downloader->Start(PathResolver::PATH(), downList, newResources,
                        std::make_shared<const BundleList>(std::move(*newList)));
    for (;;) {
        // A failed bundle ends the update at once, also when it was the last one of the list.
        if (m_Downloader->isFailed()) {
            Error(ErrorCode::DonwloadAssetBundleFailed);
            co_return;
        }
        if (m_Downloader->isDone()) co_return;
        if (!Progress(static_cast<float>(m_Downloader->completedSize()), static_cast<float>(m_Downloader->totalSize()),
                      generation))
            co_return;
        auto next = engine::NextFrame();
        co_await next;
    }
}

// Puts the new config files in place only after the bundles have been downloaded. An update that
// failed earlier therefore leaves the installed ones unchanged, and the next update compares
// against them again.
engine::Routine AssetsUpdater::StartCopyCacheFile(Generation generation) {
    if (errorCode != ErrorCode::None) co_return;
    const auto& names = PathResolver::MAIN_CONFIG_NAME_ARRAY();
    for (size_t i = 0; i < names.size(); ++i) {
        if (!Progress(static_cast<float>(i), static_cast<float>(names.size()), generation)) co_return;
        // The copy reports its outcome through this flag, which starts as false so that a copy
        // that never sets it counts as failed. It must stay alive until the await below is over.
        bool copied = false;
        auto copy = FileHelper::CopyPackagedFileToFile(PathResolver::GetCacheFileFullName(names[i]),
                                                       PathResolver::GetFileFullName(names[i]), &copied);
        co_await std::move(copy);
        if (!copied) {
            Error(ErrorCode::DownloadMainConfigFileFailed, names[i] + " could not be installed");
            co_return;
        }
    }
}

// Unlike the states before it, this one also does its work after an error.
engine::Routine AssetsUpdater::StartDispose(Generation generation) {
    if (!Progress(0, 1, generation)) co_return;
    // After a failure the record of the bundles already fetched is saved, so that the next update
    // can skip them. After a success the whole cache folder goes, since its config files are
    // installed by now.
    if (errorCode != ErrorCode::None) {
        SaveDownloadCacheData();
    } else if (fs::exists(PathResolver::CACHE_PATH())) {
        fs::remove_all(PathResolver::CACHE_PATH());
    }
    if (!Progress(1, 1, generation)) co_return;
    auto next = engine::NextFrame();
    co_await next;
}

}  // namespace game::bundlekit
