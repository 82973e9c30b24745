#pragma once
// Probes candidate addresses in order on a thread of its own and keeps the first that answers 200.
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game::bundlekit {

class URLVerify {
public:
    static constexpr int PROBE_TIMEOUT = 5000;  // ms for one address

    explicit URLVerify(std::optional<std::vector<std::string>> urls);
    ~URLVerify();
    URLVerify(const URLVerify&) = delete;
    URLVerify& operator=(const URLVerify&) = delete;

    // Probes once: a second Start does nothing. With no addresses nothing runs.
    void Start();
    // Stops the probe (one in flight is abandoned); afterwards isDone is set and curURL empty.
    void Abort();

    bool isDone() const { return isDone_; }
    // Read it once isDone is set.
    std::optional<std::string> curURL() const;

private:
    void Run();

    const std::optional<std::vector<std::string>> m_UrlGroup;
    mutable std::mutex mutex_;
    std::optional<std::string> curURL_;
    std::atomic<bool> isDone_{false};
    std::atomic<bool> stop_{false};
    bool started_ = false;
    std::thread m_Thread;
};

}  // namespace game::bundlekit
