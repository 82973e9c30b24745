#pragma once
// One download slot: fetches base address + file name into root/file name on the network thread, writing through
// a temporary file that survives an interruption, and continues an interrupted file when the server's copy has
// not changed since. The slot can be started again for another file.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "engine/net/HttpTransfer.h"
#include "game/content/updater/DownloadContent.h"

namespace game::bundlekit {

class HttpAsyDownload : public std::enable_shared_from_this<HttpAsyDownload> {
public:
    enum class ErrorCode { None = 0, Cancel = 1, NoResponse = 2, DownloadError = 3, TimeOut = 4, Abort = 5 };
    // Called after each block written with its size (at most 1024 bytes), and once more with 0 after the
    // download is done. It runs on the network thread with the download's lock held.
    using NotifyCallback = std::function<void(HttpAsyDownload&, int64_t)>;
    // Called after a failure, on whichever thread failed it, with the download's lock held.
    using ErrorCallback = std::function<void(HttpAsyDownload&)>;

    static constexpr int TIMEOUT_TIME = 20000;       // ms for a server to answer a request
    static constexpr int READ_TIMEOUT_TIME = 30000;  // ms that a body may go without a byte

    // What the finished file must be, when the caller knows it: its size (negative: unknown) and the hexadecimal
    // MD5 of its content (empty: unknown). A body that ends short of the size is cut short and kept for a later
    // attempt; a file that turns out otherwise is deleted and never replaces the target.
    struct Expected {
        int64_t size = -1;
        std::string md5;
    };

    // A download is always held by a shared pointer: the network thread keeps it alive while it reports.
    static std::shared_ptr<HttpAsyDownload> Create(std::string url);
    ~HttpAsyDownload();

    void Start(std::string root, std::string localName, NotifyCallback notify, ErrorCallback error);
    void Start(std::string root, std::string localName, NotifyCallback notify, ErrorCallback error, Expected expected);
    // A running transfer ends with Cancel: at once once the server has answered (its partial data is kept), else
    // at its first block; otherwise the download counts as done.
    void Cancel();
    // A running transfer fails at once with Abort.
    void Abort();

    std::string url() const;
    std::string root() const;
    std::string localName() const;
    std::string fullName() const;  // root/localName, or empty when either is empty
    bool isDone() const { return isDone_; }
    // Whether a transfer is under way (from Start until it finishes or fails).
    bool IsRunning() const;
    ErrorCode errorCode() const { return errorCode_; }
    int64_t length() const { return length_; }                  // the whole file's size once answered
    int64_t completeLength() const { return completeLength_; }  // bytes received through this slot, ever

    // The answer time-out, TIMEOUT_TIME unless changed (before Start).
    void SetTimeout(std::chrono::milliseconds timeout);
    // The longest silence within a body, for every transfer started afterwards (READ_TIMEOUT_TIME unless
    // changed): a body that stalls for longer fails with DownloadError and keeps its data for a later attempt.
    static void SetReadTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds ReadTimeout();

    static std::string_view ErrorCodeName(ErrorCode code);

    explicit HttpAsyDownload(std::string url);  // use Create

private:
    void SendFirstRequest();
    void SendRangedRequest();
    bool Send(bool ranged, std::string& failure);
    bool OnAnswer(uint64_t generation, bool ranged, const engine::net::HttpAnswer& answer);
    bool OnBody(uint64_t generation, std::span<const uint8_t> data);
    void OnEnd(uint64_t generation, bool ranged, engine::net::HttpTransfer::End end, const std::string& message);
    // Drops the partial data and asks for the whole file again, once per Start; false to the answer handler.
    bool StartAgain(const std::string& reason);
    // The announced length, or the expected size when the answer gives none.
    int64_t LengthFrom(int64_t announced) const;
    // Whether the finished temporary file is what the caller expects; the reason when it is not.
    bool Matches(std::string& reason) const;
    void Finish();
    void Fail(ErrorCode code);
    void DropRequest();
    void Warn(std::string_view form, const std::string& message) const;

    mutable std::recursive_mutex m_Lock;
    // The names are also read by the batch downloader under its own lock; this lock is taken last and alone.
    mutable std::mutex nameLock_;
    const std::string url_;
    std::string root_, localName_;
    std::atomic<bool> running_{false};
    std::atomic<bool> isDone_{false};
    std::atomic<ErrorCode> errorCode_{ErrorCode::None};
    std::atomic<int64_t> length_{0};
    std::atomic<int64_t> completeLength_{0};
    std::chrono::milliseconds timeout_{TIMEOUT_TIME};
    static inline std::atomic<int64_t> readTimeoutMs_{READ_TIMEOUT_TIME};
    Expected expected_;

    NotifyCallback m_NotifyCallback;
    ErrorCallback m_ErrorCallback;
    std::unique_ptr<DownloadContent> m_Content;
    std::shared_ptr<engine::net::HttpTransfer> m_Request;
    uint64_t generation_ = 0;     // answers and blocks of an older request are ignored
    bool answered_ = false;       // the server has answered this transfer
    int64_t answerModified_ = 0;  // the answer's Last-Modified, as ticks, for the trailer
    int64_t announced_ = -1;      // the whole file's length as the answer gives it, or -1
    bool restarted_ = false;      // the partial data was dropped once in this transfer
};

}  // namespace game::bundlekit
