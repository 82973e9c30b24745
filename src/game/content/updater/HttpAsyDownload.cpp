#include "game/content/updater/HttpAsyDownload.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/net/HttpDate.h"
#include "engine/scene/Log.h"

namespace game::bundlekit {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kNotModified = 304;

}  // namespace

std::shared_ptr<HttpAsyDownload> HttpAsyDownload::Create(std::string url) {
    return std::make_shared<HttpAsyDownload>(std::move(url));
}

HttpAsyDownload::HttpAsyDownload(std::string url) : url_(std::move(url)) {}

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
    std::lock_guard lock(m_Lock);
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
    m_Content = std::make_unique<DownloadContent>(fullName(), false);
    running_ = true;
    SendFirstRequest();
}

void HttpAsyDownload::Cancel() {
    std::lock_guard lock(m_Lock);
    if (m_Content && m_Content->state == DownloadContent::State::Downloading)
        m_Content->state = DownloadContent::State::Canceling;
    else
        isDone_ = true;
}

void HttpAsyDownload::Abort() {
    std::lock_guard lock(m_Lock);
    // A transfer marked for cancelling still runs until its next block; an abort ends it too.
    if (m_Content) Fail(ErrorCode::Abort);
}

void HttpAsyDownload::Warn(std::string_view form, const std::string& message) const {
    engine::Log::Warning(fmt::format("HttpAsyDownload - \"{}\"{}\nMsg:{}", localName_, form, message));
}

bool HttpAsyDownload::Send(bool ranged, std::string& failure) {
    engine::net::HttpRequest request;
    request.url = url_ + localName_;
    request.keepAlive = false;
    request.answerTimeout = timeout_;
    if (ranged)
        request.headers.push_back(fmt::format("Range: bytes={}-", m_Content->lastTimeCompletedLength));
    else
        request.headers.push_back(
            "If-Modified-Since: " +
            engine::net::HttpDate::Format(DownloadContent::UnixSecondsFromTicks(m_Content->lastModified)));
    uint64_t generation = ++generation_;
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

bool HttpAsyDownload::OnAnswer(uint64_t generation, bool ranged, const engine::net::HttpAnswer& answer) {
    std::lock_guard lock(m_Lock);
    if (generation != generation_ || !m_Content) return false;
    answered_ = true;
    auto modified = answer.LastModified();
    answerModified_ = modified ? DownloadContent::TicksFromUnixSeconds(*modified) : 0;
    if (!ranged) {
        if (answer.status == kOk) {
            length_ = answer.contentLength;
            m_Content->StartOver();
            return true;
        }
        if (answer.status == kNotModified) {
            // The partial data is still current: keep its time unless the answer names one.
            if (!modified) answerModified_ = m_Content->lastModified;
            DropRequest();
            SendRangedRequest();
            return false;
        }
        Fail(ErrorCode::NoResponse);
        return false;
    }
    if (!modified) answerModified_ = m_Content->lastModified;
    if (answer.status == kPartialContent) {
        int64_t offset = m_Content->lastTimeCompletedLength;
        // A range that does not start where the data ends would splice two different pieces of the file.
        if (answer.RangeStart() != offset) {
            Warn("download failed!", fmt::format("the server sent a range that does not start at {}", offset));
            Fail(ErrorCode::NoResponse);
            return false;
        }
        length_ = answer.contentLength >= 0 ? answer.contentLength + offset : -1;
        return true;
    }
    Fail(answer.status == kNotModified ? ErrorCode::Abort : ErrorCode::NoResponse);
    return false;
}

bool HttpAsyDownload::OnBody(uint64_t generation, std::span<const uint8_t> data) {
    std::lock_guard lock(m_Lock);
    if (generation != generation_ || !m_Content) return false;
    while (!data.empty()) {
        if (m_Content->state == DownloadContent::State::Canceling) {
            Fail(ErrorCode::Cancel);
            return false;
        }
        auto block = data.first(std::min(data.size(), DownloadContent::m_Buffer_SIZE));
        data = data.subspan(block.size());
        if (!m_Content->Write(block)) {
            Warn("download failed!", m_Content->error());
            Fail(ErrorCode::DownloadError);
            return false;
        }
        completeLength_ += static_cast<int64_t>(block.size());
        if (m_NotifyCallback) m_NotifyCallback(*this, static_cast<int64_t>(block.size()));
        if (generation != generation_) return false;  // the callback stopped or restarted this download
    }
    return true;
}

void HttpAsyDownload::OnEnd(uint64_t generation, bool ranged, engine::net::HttpTransfer::End end,
                            const std::string& message) {
    std::lock_guard lock(m_Lock);
    if (generation != generation_ || !m_Content) return;
    using End = engine::net::HttpTransfer::End;
    if (end == End::TimedOut) {
        Fail(ErrorCode::TimeOut);
        return;
    }
    if (end == End::Failed) {
        Warn(!answered_ && !ranged ? "download failed" : "download failed!", message);
        Fail(ErrorCode::DownloadError);
        return;
    }
    if (m_Content->state == DownloadContent::State::Canceling) {
        Fail(ErrorCode::Cancel);
        return;
    }
    int64_t expected = length_;
    if (!answered_ || (expected >= 0 && m_Content->WritePosition() != expected)) {
        Warn("download failed!",
             fmt::format("the body ended after {} of {} bytes", m_Content->WritePosition(), expected));
        Fail(ErrorCode::DownloadError);
        return;
    }
    Finish();
}

void HttpAsyDownload::Finish() {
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
    isDone_ = true;
    if (m_NotifyCallback) m_NotifyCallback(*this, 0);
}

void HttpAsyDownload::Fail(ErrorCode code) {
    if (m_Content) {
        m_Content->state = DownloadContent::State::Failed;
        m_Content->Close(answered_, answerModified_);
        m_Content.reset();
    }
    running_ = false;
    DropRequest();
    errorCode_ = code;
    isDone_ = false;
    if (m_ErrorCallback) m_ErrorCallback(*this);
}

void HttpAsyDownload::DropRequest() {
    ++generation_;
    if (m_Request) m_Request->Abort();
    m_Request.reset();
}

}  // namespace game::bundlekit
