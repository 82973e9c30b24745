#pragma once
// Downloads a list of bundles one after another from a base address into the bundle folder, keeping the lists of
// bundles still to fetch, fetched and failed, and the byte counts, for the updater to poll once per frame.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/content/updater/BundleList.h"
#include "game/content/updater/ErrorCode.h"
#include "game/content/updater/HttpAsyDownload.h"
#include "game/content/updater/ResourcesManifest.h"

namespace game::bundlekit {

class AssetBundleDownloader {
public:
    static constexpr long CONCURRENCE_DOWNLOAD_MAX = 1;

    explicit AssetBundleDownloader(std::string url);
    ~AssetBundleDownloader();
    AssetBundleDownloader(const AssetBundleDownloader&) = delete;
    AssetBundleDownloader& operator=(const AssetBundleDownloader&) = delete;

    // Starts a batch; false (with ParameterError, done) without a manifest. A listed name that the manifest lacks,
    // or that would lead outside the bundle folder, fails the batch. Each finished bundle must have the size that
    // the manifest gives and, when a bundle list is given, the content hash that it lists; one that does not
    // fails and leaves the installed file as it was.
    bool Start(std::string path, std::vector<std::string> assetbundles,
               std::shared_ptr<const ResourcesManifest> manifest,
               std::shared_ptr<const BundleList> bundleList = nullptr);
    void Abort();
    void Cancel();
    bool IsDownLoading(const std::string& fileName) const;

    bool isDone() const;
    bool isFailed() const { return errorCode() != ErrorCode::None; }
    ErrorCode errorCode() const;
    int64_t completedSize() const;
    int64_t totalSize() const;
    std::vector<std::string> unCompleteDownloads() const;
    std::vector<std::string> completeDownloads() const;
    std::vector<std::string> failedDownloads() const;
    // The number of download slots made so far (the pool never shrinks).
    size_t PoolSize() const;

private:
    struct Begin {
        std::shared_ptr<HttpAsyDownload> download;
        std::string name;
        HttpAsyDownload::Expected expected;
    };
    using Starts = std::vector<Begin>;

    void UpdateState();
    // Fetching is decided under the lock and begun after it is released (BeginStarts), so that this lock is
    // never held while a download's own lock is taken: the downloads' callbacks take them the other way round.
    Starts Download();
    bool DownloadOne(const std::string& name, Starts& starts);
    std::shared_ptr<HttpAsyDownload> GetFreeDownload(const Starts& claimed);
    void BeginStarts(const Starts& starts);
    void OnProgress(HttpAsyDownload& download, int64_t bytes);
    void OnError(HttpAsyDownload& download);
    std::vector<std::shared_ptr<HttpAsyDownload>> PoolSnapshot() const;

    mutable std::recursive_mutex m_Lock;
    const std::string url_;
    std::string path_;
    bool isDone_ = false;
    ErrorCode errorCode_ = ErrorCode::None;
    int64_t completedSize_ = 0;
    int64_t totalSize_ = 0;
    std::vector<std::string> unComplete_, complete_, failed_;
    std::vector<std::shared_ptr<HttpAsyDownload>> m_Downloads;
    std::shared_ptr<const ResourcesManifest> m_Manifest;
    std::shared_ptr<const BundleList> m_BundleList;
    bool closing_ = false;  // set by the destructor: a failing download must not start the next one
};

}  // namespace game::bundlekit
