#pragma once
// The process's one network thread: it runs every HttpTransfer over a shared libcurl multi handle, so that a
// limit of connections per host holds for the whole process.
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/net/HttpAnswer.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {

class HttpTransfer;

class HttpClient {
public:
    static HttpClient& Get();

    // At most this many connections to one host at a time, for every transfer of the process (0: no limit).
    void SetMaxConnectionsPerHost(long limit);

    // A blocking request (a HEAD, say) whose answer is all that matters: the answer, or none on any error, on
    // its time-out, or once stop is set (checked often, so a caller can give up on a stalled server).
    static std::optional<HttpAnswer> Ask(HttpRequest request, const std::atomic<bool>& stop);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    friend class HttpTransfer;
    HttpClient();
    ~HttpClient();

    void Submit(std::shared_ptr<HttpTransfer> transfer);
    void Withdraw(std::shared_ptr<HttpTransfer> transfer);
    void Run();
    void Wake();

    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpTransfer>> toAdd_;
    std::vector<std::shared_ptr<HttpTransfer>> toRemove_;
    std::atomic<long> maxPerHost_{0};
    std::atomic<bool> stopping_{false};
    void* multi_ = nullptr;
    std::map<void*, std::shared_ptr<HttpTransfer>> active_;  // network thread only
    std::thread thread_;
};

}  // namespace engine::net
