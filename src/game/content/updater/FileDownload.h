#pragma once
// A single-file download that the updater polls once per frame: base address + file name into a folder.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "game/content/updater/HttpAsyDownload.h"

namespace game::bundlekit {

class FileDownload {
public:
    FileDownload(std::string url, std::string path, std::string fileName);
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    void Reset(std::string url, std::string path, std::string fileName);
    void Start();
    void Cancel();
    void Abort();
    void OnUpdateState();

    bool isDone() const;
    bool isFailed() const { return errorCode() != HttpAsyDownload::ErrorCode::None; }
    HttpAsyDownload::ErrorCode errorCode() const;
    int64_t completeSize() const;
    int64_t totalSize() const;

private:
    void OnProgress(HttpAsyDownload& download);
    void OnError(HttpAsyDownload& download);

    mutable std::mutex mutex_;  // the fields below are written on the network thread and read by the updater
    std::string url_, path_, fileName_;
    bool isDone_ = false;
    HttpAsyDownload::ErrorCode errorCode_ = HttpAsyDownload::ErrorCode::None;
    int64_t completeSize_ = 0;
    int64_t totalSize_ = 0;
    std::shared_ptr<HttpAsyDownload> m_Download;
};

}  // namespace game::bundlekit
