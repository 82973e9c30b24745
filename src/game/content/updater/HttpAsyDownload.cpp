/*
 * Runs one transfer at a time as a chain of request, answer, body and end, which leaves through
 * Finish or Fail. The first request asks whether the file has changed since the partial data was
 * stored: a 304 leads to a second request for the missing range, a 200 brings the whole file.
 * m_Lock guards the chain and is recursive, because callbacks run under it and may call back into
 * the slot. Raising generation_ makes the handlers of older requests return without effect.
 * m_Content exists only during a transfer, so an empty one means there is nothing to abort.
 */
#include "game/content/updater/HttpAsyDownload.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/net/HttpDate.h"
#include "engine/scene/Log.h"

namespace game::bundlekit {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kNotModified = 304;
constexpr int kRangeNotSatisfiable = 416;

bool SameDigest(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Case is ignored, so "AB12" equals "ab12"; the casts are needed because tolower is undefined
    // for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::shared_ptr<HttpAsyDownload> HttpAsyDownload::Create(std::string url) {
    return std::make_shared<HttpAsyDownload>(std::move(url));
}

HttpAsyDownload::HttpAsyDownload(std::string url) : url_(std::move(url)) {}

// Stops the request without going through Fail, so no callback is told. Handlers still on their
// way find their weak pointer expired.
HttpAsyDownload::~HttpAsyDownload() {
    std::lock_guard lock(m_Lock);
    if (m_Request) m_Request->Abort();
}

std::string HttpAsyDownload::url() const {
    return url_;
}
std::string HttpAsyDownload::root() const {
    std::lock_guard lock(nameLock_);
    return root_;
}
std::string HttpAsyDownload::localName() const {
    std::lock_guard lock(nameLock_);
    return localName_;
}
std::string HttpAsyDownload::fullName() const {
    std::lock_guard lock(nameLock_);
    // Without this check an empty root would give a path such as "/a.bin".
    if (root_.empty() || localName_.empty()) return {};
    return fmt::format("{0}/{1}", root_, localName_);
}

bool HttpAsyDownload::IsRunning() const {
    return running_;
}

void HttpAsyDownload::SetTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(m_Lock);
    timeout_ = timeout;
}

// The value is static and so shared by all slots; Send reads it anew for each request.
void HttpAsyDownload::SetReadTimeout(std::chrono::milliseconds timeout) {
    readTimeoutMs_ = timeout.count();
}
std::chrono::milliseconds HttpAsyDownload::ReadTimeout() {
    return std::chrono::milliseconds(readTimeoutMs_.load());
}

std::string_view HttpAsyDownload::ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::None:
            return "None";
        case ErrorCode::Cancel:
            return "Cancel";
        case ErrorCode::NoResponse:
            return "NoResponse";
        case ErrorCode::DownloadError:
            return "DownloadError";
        case ErrorCode::TimeOut:
            return "TimeOut";
        case ErrorCode::Abort:
            return "Abort";
    }
    return "Unknown";
}

void HttpAsyDownload::Start(std::string root, std::string localName, NotifyCallback notify, ErrorCallback error) {
    // A default Expected has size -1 and no digest, which turns off the caller's checks in
    // Matches; the length announced by the server is still checked.
    Start(std::move(root), std::move(localName), std::move(notify), std::move(error), Expected{});
}

void HttpAsyDownload::Start(std::string root, std::string localName, NotifyCallback notify, ErrorCallback error,
                            Expected expected) {
    std::lock_guard lock(m_Lock);
    // Runs while the old callbacks are still in place, so a transfer under way reports its Abort
    // to them and not to the new ones.
    Abort();
    {
        std::lock_guard names(nameLock_);
        root_ = std::move(root);
        localName_ = std::move(localName);
    }
    m_NotifyCallback = std::move(notify);
    m_ErrorCallback = std::move(error);
    isDone_ = false;
    errorCode_ = ErrorCode::None;
    length_ = 0;
    answered_ = false;
    answerModified_ = 0;
    announced_ = -1;
    restarted_ = false;
    expected_ = std::move(expected);
    m_Content = std::make_unique<DownloadContent>(fullName(), false);
    if (!expected_.md5.empty()) m_Content->KeepDigest();
    // Set before sending, because a request that cannot begin goes straight to Fail, which clears
    // it again.
    running_ = true;
    SendFirstRequest();
}

// Before the answer a transfer is only marked as Canceling; OnBody or OnEnd sees the mark later
// and fails it with Cancel.
void HttpAsyDownload::Cancel() {
    std::lock_guard lock(m_Lock);
    if (m_Content && m_Content->state == DownloadContent::State::Downloading) {
        // Once answered, a body that has stalled may never bring the next block: end it now, as that block would.
        if (answered_)
            Fail(ErrorCode::Cancel);
        else
            m_Content->state = DownloadContent::State::Canceling;
    } else {
        isDone_ = true;
    }
}

void HttpAsyDownload::Abort() {
    std::lock_guard lock(m_Lock);
    // A transfer marked for cancelling still runs until its next block; an abort ends it too.
    if (m_Content) Fail(ErrorCode::Abort);
}

void HttpAsyDownload::Warn(std::string_view form, const std::string& message) const {
    engine::Log::Warning(fmt::format("HttpAsyDownload - \"{}\"{}\nMsg:{}", localName_, form, message));
}

// Builds and begins one request. The caller holds m_Lock, which is enough to read localName_
// without nameLock_, as the names change only under both.
bool HttpAsyDownload::Send(bool ranged, std::string& failure) {
    engine::net::HttpRequest request;
    // Nothing is put between the two parts, so the base address must end in its own slash.
    request.url = url_ + localName_;
    request.keepAlive = false;
    request.answerTimeout = timeout_;
    request.readTimeout = ReadTimeout();
    if (ranged) {
        // With 4096 bytes at hand this asks for "bytes=4096-", which is everything from the 4097th
        // byte on.
        request.headers.push_back(fmt::format("Range: bytes={}-", m_Content->lastTimeCompletedLength));
        // A file that changed since the partial data was received comes whole instead of as a range.
        if (m_Content->lastModified > 0)
            request.headers.push_back(
                "If-Range: " +
                engine::net::HttpDate::Format(DownloadContent::UnixSecondsFromTicks(m_Content->lastModified)));
    } else {
        request.headers.push_back(
            "If-Modified-Since: " +
            engine::net::HttpDate::Format(DownloadContent::UnixSecondsFromTicks(m_Content->lastModified)));
    }
    uint64_t generation = ++generation_;
    // The handlers hold a weak pointer so that the transfer does not keep its own slot alive;
    // locking it keeps the slot alive for the length of one call.
    std::weak_ptr<HttpAsyDownload> weak = weak_from_this();
    engine::net::HttpTransfer::Handlers handlers;
    handlers.onAnswer = [weak, generation, ranged](const engine::net::HttpAnswer& answer) {
        auto self = weak.lock();
        return self && self->OnAnswer(generation, ranged, answer);
    };
    handlers.onBody = [weak, generation](std::span<const uint8_t> data) {
        auto self = weak.lock();
        return self && self->OnBody(generation, data);
    };
    handlers.onEnd = [weak, generation, ranged](engine::net::HttpTransfer::End end, const std::string& message) {
        if (auto self = weak.lock()) self->OnEnd(generation, ranged, end, message);
    };
    try {
        // The caller still holds m_Lock, so a handler on the network thread has to wait and cannot
        // act before m_Request is set.
        m_Request = engine::net::HttpTransfer::Begin(std::move(request), std::move(handlers));
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
        return false;
    }
}

void HttpAsyDownload::SendFirstRequest() {
    engine::Log::Info(fmt::format("HttpAsyDownload :{}{}", url_, localName_));
    std::string failure;
    if (!Send(false, failure)) {
        engine::Log::Error(fmt::format("HttpAsyDownload -\"{}\"download failed!\nMsg{}", localName_, failure));
        Fail(ErrorCode::NoResponse);
    }
}

void HttpAsyDownload::SendRangedRequest() {
    std::string failure;
    if (!Send(true, failure)) {
        Warn("download failed", failure);
        Fail(ErrorCode::NoResponse);
    }
}

// Chooses by status how the body will be used, and returns true only when this request's own body
// is to be written.
bool HttpAsyDownload::OnAnswer(uint64_t generation, bool ranged, const engine::net::HttpAnswer& answer) {
    std::lock_guard lock(m_Lock);
    if (generation != generation_ || !m_Content) return false;
    answered_ = true;
    auto modified = answer.LastModified();
    answerModified_ = modified ? DownloadContent::TicksFromUnixSeconds(*modified) : 0;
    if (answer.status == kOk) {
        // The whole file, also in answer to a range: from a server that ignores ranges, or for a file that
        // changed since the partial data (If-Range). It is written from its first byte.
        announced_ = answer.contentLength;
        length_ = LengthFrom(announced_);
        m_Content->StartOver();
        return true;
    }
    if (!ranged) {
        if (answer.status == kNotModified) {
            // The partial data is still current: keep its time unless the answer names one.
            if (!modified) answerModified_ = m_Content->lastModified;
            // This raises generation_, so the end of the 304 request is not taken for the end of
            // the transfer.
            DropRequest();
            SendRangedRequest();
            return false;
        }
        // Any other status, such as 404, ends the transfer as NoResponse although the server did
        // answer.
        Fail(ErrorCode::NoResponse);
        return false;
    }
    if (!modified) answerModified_ = m_Content->lastModified;
    if (answer.status == kPartialContent) {
        int64_t offset = m_Content->lastTimeCompletedLength;
        // A range that does not start where the data ends would splice two different pieces of the file.
        if (answer.RangeStart() != offset)
            return StartAgain(fmt::format("the server sent a range that does not start at {}", offset));
        // A range's contentLength covers only the rest of the file: 6000 bytes from offset 4096 on
        // make a whole of 10096.
        announced_ = answer.contentLength >= 0 ? answer.contentLength + offset : -1;
        length_ = LengthFrom(announced_);
        return true;
    }
    // The partial data is longer than the server's file: it is not a piece of that file.
    if (answer.status == kRangeNotSatisfiable)
        return StartAgain(fmt::format("the server has no bytes from {} on", m_Content->lastTimeCompletedLength));
    Fail(answer.status == kNotModified ? ErrorCode::Abort : ErrorCode::NoResponse);
    return false;
}

bool HttpAsyDownload::StartAgain(const std::string& reason) {
    Warn("download failed!", reason);
    m_Content->StartOver();
    if (restarted_) {
        // The file asked for whole still came back as a range that does not fit: nothing of it is kept.
        answerModified_ = 0;
        Fail(ErrorCode::NoResponse);
        return false;
    }
    restarted_ = true;
    // With the old time left in place the server could answer 304 again, for data that has just
    // been dropped.
    m_Content->lastModified = 0;
    m_Content->lastTimeCompletedLength = 0;
    // The new request is unanswered: Cancel must mark it and wait again, and OnEnd must not take
    // an end without an answer for a finished file.
    answered_ = false;
    DropRequest();
    SendFirstRequest();
    return false;
}

int64_t HttpAsyDownload::LengthFrom(int64_t announced) const {
    // An announced 0 is a known length and is used. Only a negative value falls back to the
    // expected size, which may itself be -1.
    return announced >= 0 ? announced : expected_.size;
}

bool HttpAsyDownload::OnBody(uint64_t generation, std::span<const uint8_t> data) {
    std::lock_guard lock(m_Lock);
    if (generation != generation_ || !m_Content) return false;
    while (!data.empty()) {
        if (m_Content->state == DownloadContent::State::Canceling) {
            Fail(ErrorCode::Cancel);
            return false;
        }
        // A piece from the network may be larger than a block: 2500 bytes are written as 1024,
        // 1024 and 452, with a notification after each.
        auto block = data.first(std::min(data.size(), DownloadContent::m_Buffer_SIZE));
        data = data.subspan(block.size());
        if (!m_Content->Write(block)) {
            Warn("download failed!", m_Content->error());
            Fail(ErrorCode::DownloadError);
            return false;
        }
        completeLength_ += static_cast<int64_t>(block.size());
        if (m_NotifyCallback) m_NotifyCallback(*this, static_cast<int64_t>(block.size()));
        // This has to come before the next turn of the loop, which uses m_Content: a stopped
        // download has emptied it.
        if (generation != generation_) return false;  // the callback stopped or restarted this download
    }
    return true;
}

void HttpAsyDownload::OnEnd(uint64_t generation, bool ranged, engine::net::HttpTransfer::End end,
                            const std::string& message) {
    std::lock_guard lock(m_Lock);
    if (generation != generation_ || !m_Content) return;
    using End = engine::net::HttpTransfer::End;
    // Checked before the outcome, so a transfer marked for cancelling reports Cancel even when it
    // timed out or failed meanwhile.
    if (m_Content->state == DownloadContent::State::Canceling) {
        Fail(ErrorCode::Cancel);
        return;
    }
    if (end == End::TimedOut) {
        Fail(ErrorCode::TimeOut);
        return;
    }
    if (end == End::Failed) {
        Warn(!answered_ && !ranged ? "download failed" : "download failed!", message);
        Fail(ErrorCode::DownloadError);
        return;
    }
    // A body that ends short of the announced or the expected size is cut short, whatever the server says:
    // its data stays for the next attempt to continue.
    int64_t expected = length_;
    // With length_ at 10096 and the write position at 8000 the transfer fails here, and Fail
    // closes the content for a later attempt. A body that is too long passes this test and is
    // caught by Matches.
    if (!answered_ || (expected >= 0 && m_Content->WritePosition() < expected)) {
        Warn("download failed!",
             fmt::format("the body ended after {} of {} bytes", m_Content->WritePosition(), expected));
        Fail(ErrorCode::DownloadError);
        return;
    }
    Finish();
}

// Both sizes are checked because they may disagree: length_ prefers the announced one, so a body
// of 5000 announced bytes gets past OnEnd even when the caller expected 6000.
bool HttpAsyDownload::Matches(std::string& reason) const {
    int64_t size = m_Content->WritePosition();
    if (expected_.size >= 0 && size != expected_.size) {
        reason = fmt::format("the file has {} bytes where {} were expected", size, expected_.size);
        return false;
    }
    if (announced_ >= 0 && size != announced_) {
        reason = fmt::format("the file has {} bytes where the server announced {}", size, announced_);
        return false;
    }
    if (expected_.md5.empty()) return true;
    std::string hex = m_Content->DigestHex();
    // The word equals no hexadecimal digest, so a digest that could not be had refuses the file
    // and the message still says why.
    if (hex.empty()) hex = "unreadable";
    if (SameDigest(hex, expected_.md5)) return true;
    reason = fmt::format("the file's digest is {} where {} was expected", hex, expected_.md5);
    return false;
}

void HttpAsyDownload::Finish() {
    std::string mismatch;
    if (!Matches(mismatch)) {
        // Two versions spliced together, or a file other than the one listed: it must not be continued either.
        Warn("download failed!", mismatch);
        m_Content->state = DownloadContent::State::Failed;
        m_Content->Discard();
        // Emptied before Fail, which would otherwise close the content as partial data to continue
        // from.
        m_Content.reset();
        Fail(ErrorCode::DownloadError);
        return;
    }
    m_Content->state = DownloadContent::State::Completed;
    bool replaced = m_Content->Close(answered_, answerModified_);
    if (!replaced) {
        Warn("download failed!", m_Content->error());
        m_Content->state = DownloadContent::State::Failed;
        Fail(ErrorCode::DownloadError);
        return;
    }
    m_Content.reset();
    running_ = false;
    DropRequest();
    // Set before the last notification, because FileDownload::OnProgress reads it there and no
    // later callback would bring the news.
    isDone_ = true;
    if (m_NotifyCallback) m_NotifyCallback(*this, 0);
}

// Failures end here: the content is closed so that its data can be continued, the request is
// dropped, and the owner is told last, when the slot is already at rest.
void HttpAsyDownload::Fail(ErrorCode code) {
    if (m_Content) {
        m_Content->state = DownloadContent::State::Failed;
        m_Content->Close(answered_, answerModified_);
        m_Content.reset();
    }
    running_ = false;
    DropRequest();
    // Stored before the callback, which reads the code back from the slot.
    errorCode_ = code;
    isDone_ = false;
    if (m_ErrorCallback) m_ErrorCallback(*this);
}

void HttpAsyDownload::DropRequest() {
    // Raised before the abort, so whatever the ending request still reports is already out of
    // date.
    ++generation_;
    if (m_Request) m_Request->Abort();
    m_Request.reset();
}

}  // namespace game::bundlekit
