#include "game/content/updater/AssetBundleDownloader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/HttpClient.h"
#include "engine/scene/Log.h"
#include "engine/storage/SafePath.h"

namespace game::bundlekit {
namespace {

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
                                  std::shared_ptr<const ResourcesManifest> manifest) {
    Abort();
    // A slot that failed in the last batch keeps its done flag cleared; a new batch may use it again.
    for (auto& d : PoolSnapshot()) d->Cancel();
    std::lock_guard lock(m_Lock);
    if (!manifest) {
        errorCode_ = ErrorCode::ParameterError;
        isDone_ = true;
        return false;
    }
    unComplete_ = std::move(assetbundles);
    path_ = std::move(path);
    m_Manifest = std::move(manifest);
    isDone_ = false;
    errorCode_ = ErrorCode::None;
    complete_.clear();
    failed_.clear();
    completedSize_ = 0;
    totalSize_ = 0;
    for (const auto& name : unComplete_)
        if (const auto* entry = m_Manifest->Find(name)) totalSize_ += entry->size;
    UpdateState();
    Download();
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

void AssetBundleDownloader::UpdateState() {
    isDone_ = unComplete_.empty();
    if (!failed_.empty()) errorCode_ = ErrorCode::DownloadFailed;
}

void AssetBundleDownloader::Download() {
    std::lock_guard lock(m_Lock);
    // A name that fails while being started leaves the list; walk a copy so that the walk is not disturbed.
    std::vector<std::string> names = unComplete_;
    for (const auto& name : names)
        if (!DownloadOne(name)) break;
}

bool AssetBundleDownloader::DownloadOne(const std::string& name) {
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
    auto download = GetFreeDownload();
    if (!download) return false;
    download->Start(
        path_, name, [this](HttpAsyDownload& d, int64_t bytes) { OnProgress(d, bytes); },
        [this](HttpAsyDownload& d) { OnError(d); });
    return true;
}

std::shared_ptr<HttpAsyDownload> AssetBundleDownloader::GetFreeDownload() {
    for (auto& d : m_Downloads)
        if (d->isDone()) return d;
    if (m_Downloads.size() < static_cast<size_t>(CONCURRENCE_DOWNLOAD_MAX)) {
        m_Downloads.push_back(HttpAsyDownload::Create(url_));
        return m_Downloads.back();
    }
    return nullptr;
}

void AssetBundleDownloader::OnProgress(HttpAsyDownload& download, int64_t bytes) {
    std::lock_guard lock(m_Lock);
    if (download.isDone()) {
        std::string name = download.localName();
        RemoveName(unComplete_, name);
        complete_.push_back(name);
        Download();
    }
    completedSize_ += bytes;
    UpdateState();
}

void AssetBundleDownloader::OnError(HttpAsyDownload& download) {
    std::lock_guard lock(m_Lock);
    std::string name = download.localName();
    RemoveName(unComplete_, name);
    failed_.push_back(name);
    Download();
    UpdateState();
}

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
