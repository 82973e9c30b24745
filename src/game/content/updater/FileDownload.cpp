/*
 * Puts a polled state in front of one HttpAsyDownload: the download's callbacks, which may run on
 * the network thread, copy sizes and outcome into fields that the getters read under mutex_. Those
 * callbacks arrive with the download's own lock held and then take mutex_, so the methods here
 * copy the shared pointer under mutex_ and release it before calling into the download. Taking the
 * two locks in the other order could deadlock. Reset comes before a repeated Start, since Start
 * itself clears only the sizes.
 */
#include "game/content/updater/FileDownload.h"

#include "engine/scene/Log.h"

namespace game::bundlekit {

FileDownload::FileDownload(std::string url, std::string path, std::string fileName) {
    Reset(std::move(url), std::move(path), std::move(fileName));
}

FileDownload::~FileDownload() {
    // After the abort no callback of the download can reach this object any more.
    std::shared_ptr<HttpAsyDownload> download;
    {
        std::lock_guard lock(mutex_);
        download = m_Download;
    }
    if (download) download->Abort();
}

void FileDownload::Reset(std::string url, std::string path, std::string fileName) {
    std::lock_guard lock(mutex_);
    url_ = std::move(url);
    path_ = std::move(path);
    fileName_ = std::move(fileName);
    isDone_ = false;
    errorCode_ = HttpAsyDownload::ErrorCode::None;
    completeSize_ = 0;
    totalSize_ = 0;
}

void FileDownload::Start() {
    std::shared_ptr<HttpAsyDownload> download;
    std::string path, fileName;
    {
        std::lock_guard lock(mutex_);
        completeSize_ = 0;
        totalSize_ = 0;
        m_Download = HttpAsyDownload::Create(url_);
        download = m_Download;
        path = path_;
        fileName = fileName_;
    }
    // A request that cannot begin fails inside this call, and OnError then runs on the same
    // thread. mutex_ is not recursive, so it must be free by now.
    download->Start(
        path, fileName, [this](HttpAsyDownload& d, int64_t) { OnProgress(d); },
        [this](HttpAsyDownload& d) { OnError(d); });
}

void FileDownload::Cancel() {
    std::shared_ptr<HttpAsyDownload> download;
    {
        std::lock_guard lock(mutex_);
        download = m_Download;
    }
    if (download) download->Cancel();
}

void FileDownload::Abort() {
    std::shared_ptr<HttpAsyDownload> download;
    {
        std::lock_guard lock(mutex_);
        download = m_Download;
    }
    if (download) download->Abort();
}

void FileDownload::OnProgress(HttpAsyDownload& download) {
    std::lock_guard lock(mutex_);
    completeSize_ = download.completeLength();
    totalSize_ = download.length();
    if (errorCode_ != HttpAsyDownload::ErrorCode::None) return;  // a failure has made it done for good
    // A file whose answer gave no length, or a length of 0, is done when its body has ended.
    if (totalSize_ > 0 || download.isDone()) isDone_ = download.isDone();
}

// Polls the same values that the callbacks push. This also catches a Cancel that found no running
// transfer: the slot is then marked done without any callback.
void FileDownload::OnUpdateState() {
    std::shared_ptr<HttpAsyDownload> download;
    {
        std::lock_guard lock(mutex_);
        download = m_Download;
    }
    if (download) OnProgress(*download);
}

// The slot reports a failure with its own isDone false. Here a failure counts as done, so a poller
// waiting on isDone stops and can then ask isFailed.
void FileDownload::OnError(HttpAsyDownload& download) {
    auto code = download.errorCode();
    {
        std::lock_guard lock(mutex_);
        isDone_ = true;
        errorCode_ = code;
    }
    engine::Log::Error(std::string(HttpAsyDownload::ErrorCodeName(code)));
}

bool FileDownload::isDone() const {
    std::lock_guard lock(mutex_);
    return isDone_;
}
HttpAsyDownload::ErrorCode FileDownload::errorCode() const {
    std::lock_guard lock(mutex_);
    return errorCode_;
}
int64_t FileDownload::completeSize() const {
    std::lock_guard lock(mutex_);
    return completeSize_;
}
int64_t FileDownload::totalSize() const {
    std::lock_guard lock(mutex_);
    return totalSize_;
}

}  // namespace game::bundlekit
