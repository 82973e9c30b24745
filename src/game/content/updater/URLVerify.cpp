#include "game/content/updater/URLVerify.h"

#include "engine/net/HttpClient.h"

namespace game::bundlekit {
namespace {
constexpr int kOk = 200;
}

URLVerify::URLVerify(std::optional<std::vector<std::string>> urls) : m_UrlGroup(std::move(urls)) {}

URLVerify::~URLVerify() {
    Abort();
}

void URLVerify::Start() {
    if (!m_UrlGroup || m_UrlGroup->empty()) {
        isDone_ = false;
        std::lock_guard lock(mutex_);
        curURL_.reset();
        return;
    }
    if (started_) return;
    started_ = true;
    m_Thread = std::thread([this] { Run(); });
}

void URLVerify::Abort() {
    stop_ = true;
    if (m_Thread.joinable()) m_Thread.join();
    {
        std::lock_guard lock(mutex_);
        curURL_.reset();
    }
    isDone_ = true;
}

std::optional<std::string> URLVerify::curURL() const {
    std::lock_guard lock(mutex_);
    return curURL_;
}

void URLVerify::Run() {
    {
        std::lock_guard lock(mutex_);
        curURL_.reset();
    }
    isDone_ = false;
    for (const auto& url : *m_UrlGroup) {
        if (stop_) break;
        engine::net::HttpRequest probe;
        probe.url = url;
        probe.head = true;
        probe.keepAlive = false;
        probe.followRedirects = false;
        probe.answerTimeout = std::chrono::milliseconds(PROBE_TIMEOUT);
        auto answer = engine::net::HttpClient::Ask(probe, stop_);
        if (answer && answer->status == kOk && !stop_) {
            std::lock_guard lock(mutex_);
            curURL_ = url;
            break;
        }
    }
    isDone_ = true;
}

}  // namespace game::bundlekit
