/*
 * Works through a batch of bundle names with a small pool of reusable download slots. Start resets
 * the lists under m_Lock and picks the first names to fetch; a finished or failed download comes
 * back through OnProgress or OnError, which takes its name out of unComplete_ and picks the next.
 * Picking only fills a Starts list, which BeginStarts launches once the lock is released.
 * UpdateState derives the done flag and the error code from the lists.
 */
#include "game/content/updater/AssetBundleDownloader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/HttpClient.h"
#include "engine/scene/Log.h"
#include "engine/storage/SafePath.h"

namespace game::bundlekit {
namespace {

// Takes out the first match only, so a name listed twice needs two removals before it is gone; an
// absent name changes nothing.
void RemoveName(std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) list.erase(it);
}

}  // namespace

AssetBundleDownloader::AssetBundleDownloader(std::string url) : url_(std::move(url)) {
    engine::net::HttpClient::Get().SetMaxConnectionsPerHost(CONCURRENCE_DOWNLOAD_MAX);
}

AssetBundleDownloader::~AssetBundleDownloader() {
    Abort();
}

bool AssetBundleDownloader::Start(std::string path, std::vector<std::string> assetbundles,
                                  std::shared_ptr<const ResourcesManifest> manifest,
                                  std::shared_ptr<const BundleList> bundleList) {
    Abort();
    // A slot that failed in the last batch keeps its done flag cleared; a new batch may use it again.
    for (auto& d : PoolSnapshot()) d->Cancel();
    Starts starts;
    {
        std::lock_guard lock(m_Lock);
        // Without a manifest the lists and byte counts are left as they are; only the error and
        // the done flag change.
        if (!manifest) {
            errorCode_ = ErrorCode::ParameterError;
            isDone_ = true;
            return false;
        }
        unComplete_ = std::move(assetbundles);
        path_ = std::move(path);
        m_Manifest = std::move(manifest);
        m_BundleList = std::move(bundleList);
        isDone_ = false;
        errorCode_ = ErrorCode::None;
        complete_.clear();
        failed_.clear();
        completedSize_ = 0;
        totalSize_ = 0;
        // A name that the manifest lacks adds nothing here and is failed later by DownloadOne:
        // sizes 100 and 50 with one unknown name give a total of 150.
        for (const auto& name : unComplete_)
            if (const auto* entry = m_Manifest->Find(name)) totalSize_ += entry->size;
        // An empty batch is done right here, since no callback will come for it.
        UpdateState();
        starts = Download();
    }
    BeginStarts(starts);
    return true;
}

std::vector<std::shared_ptr<HttpAsyDownload>> AssetBundleDownloader::PoolSnapshot() const {
    std::lock_guard lock(m_Lock);
    return m_Downloads;
}

// The pool is walked without the downloader's lock: a download's callbacks take that lock inside their own.
void AssetBundleDownloader::Abort() {
    for (auto& d : PoolSnapshot()) d->Abort();
}

void AssetBundleDownloader::Cancel() {
    for (auto& d : PoolSnapshot()) d->Cancel();
}

bool AssetBundleDownloader::IsDownLoading(const std::string& fileName) const {
    std::lock_guard lock(m_Lock);
    return std::any_of(m_Downloads.begin(), m_Downloads.end(),
                       [&](const auto& d) { return d->localName() == fileName; });
}

// Sets an error but never clears one; Start does that. With one name failed and two still waiting,
// the error is already set while isDone_ is false, so a failed batch need not be a done one.
void AssetBundleDownloader::UpdateState() {
    isDone_ = unComplete_.empty();
    if (!failed_.empty()) errorCode_ = ErrorCode::DownloadFailed;
}

// Needs m_Lock held. With names a, b, c and the single slot, a claims it, b finds none free and
// the walk stops; when a finishes, OnProgress calls this again and b gets the slot.
AssetBundleDownloader::Starts AssetBundleDownloader::Download() {
    Starts starts;
    if (closing_) return starts;
    // A name that fails leaves the list; walk a copy so that the walk is not disturbed.
    std::vector<std::string> names = unComplete_;
    for (const auto& name : names)
        if (!DownloadOne(name, starts)) break;
    return starts;
}

// The result tells Download whether to go on to the next name, not whether this one started: a
// rejected or already running name gives true, and only the lack of a free slot gives false.
bool AssetBundleDownloader::DownloadOne(const std::string& name, Starts& starts) {
    if (!m_Manifest->Find(name) || !engine::storage::SafePath::IsPlainRelative(name)) {
        engine::Log::Warning(fmt::format("AssetBundleName is invalid : {}", name));
        if (std::find(unComplete_.begin(), unComplete_.end(), name) != unComplete_.end()) {
            RemoveName(unComplete_, name);
            failed_.push_back(name);
            UpdateState();
        }
        return true;
    }
    // Another slot fetches this name already (a finished slot that last fetched it is free to go on).
    bool running = std::any_of(m_Downloads.begin(), m_Downloads.end(),
                               [&](const auto& d) { return d->IsRunning() && d->localName() == name; });
    if (running) return true;
    auto download = GetFreeDownload(starts);
    if (!download) return false;
    HttpAsyDownload::Expected expected;
    // A size of 0 is what a manifest without the member gives: only a positive size is checked.
    if (int64_t size = m_Manifest->Find(name)->size; size > 0) expected.size = size;
    if (m_BundleList) {
        std::string hash = m_BundleList->GetAssetBundleHash(name);
        if (BundleList::IsValidHash(hash)) expected.md5 = hash;
    }
    starts.push_back({download, name, std::move(expected)});
    return true;
}

std::shared_ptr<HttpAsyDownload> AssetBundleDownloader::GetFreeDownload(const Starts& claimed) {
    // A finished slot picked earlier in the same walk still reads as done until BeginStarts runs,
    // so without this test two names could be given one slot.
    auto isClaimed = [&](const std::shared_ptr<HttpAsyDownload>& d) {
        return std::any_of(claimed.begin(), claimed.end(), [&](const auto& c) { return c.download == d; });
    };
    for (auto& d : m_Downloads)
        if (d->isDone() && !isClaimed(d)) return d;
    if (m_Downloads.size() < static_cast<size_t>(CONCURRENCE_DOWNLOAD_MAX)) {
        m_Downloads.push_back(HttpAsyDownload::Create(url_));
        return m_Downloads.back();
    }
    return nullptr;
}

void AssetBundleDownloader::BeginStarts(const Starts& starts) {
    std::string path;
    {
        std::lock_guard lock(m_Lock);
        path = path_;
    }
    for (const auto& start : starts)
        start.download->Start(
            path, start.name, [this](HttpAsyDownload& d, int64_t bytes) { OnProgress(d, bytes); },
            [this](HttpAsyDownload& d) { OnError(d); }, start.expected);
}

void AssetBundleDownloader::OnProgress(HttpAsyDownload& download, int64_t bytes) {
    Starts starts;
    {
        std::lock_guard lock(m_Lock);
        if (download.isDone()) {
            std::string name = download.localName();
            // The name must leave unComplete_ before Download walks that list, or the finished
            // bundle could be fetched again.
            RemoveName(unComplete_, name);
            complete_.push_back(name);
            starts = Download();
        }
        // `bytes` is added to a running total, so it has to be the amount since the last call, not
        // the sum so far.
        completedSize_ += bytes;
        UpdateState();
    }
    BeginStarts(starts);
}

void AssetBundleDownloader::OnError(HttpAsyDownload& download) {
    Starts starts;
    {
        std::lock_guard lock(m_Lock);
        std::string name = download.localName();
        RemoveName(unComplete_, name);
        failed_.push_back(name);
        starts = Download();
        UpdateState();
    }
    BeginStarts(starts);
}

// Each accessor locks for itself and returns a copy, so two calls in a row can straddle a callback
// and need not describe the same moment.
bool AssetBundleDownloader::isDone() const {
    std::lock_guard lock(m_Lock);
    return isDone_;
}
ErrorCode AssetBundleDownloader::errorCode() const {
    std::lock_guard lock(m_Lock);
    return errorCode_;
}
int64_t AssetBundleDownloader::completedSize() const {
    std::lock_guard lock(m_Lock);
    return completedSize_;
}
int64_t AssetBundleDownloader::totalSize() const {
    std::lock_guard lock(m_Lock);
    return totalSize_;
}
std::vector<std::string> AssetBundleDownloader::unCompleteDownloads() const {
    std::lock_guard lock(m_Lock);
    return unComplete_;
}
std::vector<std::string> AssetBundleDownloader::completeDownloads() const {
    std::lock_guard lock(m_Lock);
    return complete_;
}
std::vector<std::string> AssetBundleDownloader::failedDownloads() const {
    std::lock_guard lock(m_Lock);
    return failed_;
}
size_t AssetBundleDownloader::PoolSize() const {
    std::lock_guard lock(m_Lock);
    return m_Downloads.size();
}

}  // namespace game::bundlekit
