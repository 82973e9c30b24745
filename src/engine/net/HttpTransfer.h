#pragma once
// One HTTP request run on the shared network thread (HttpClient), reporting its answer, its body and its end
// through handlers that run on that thread.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/net/HttpAnswer.h"
#include "engine/net/HttpRequest.h"

struct curl_slist;

namespace engine::net {

class HttpTransfer {
public:
    enum class End { Finished, Failed, TimedOut };

    struct Handlers {
        // The final answer's headers. Returning false ends the transfer quietly (no onEnd).
        std::function<bool(const HttpAnswer&)> onAnswer;
        // A piece of the body, as it arrives. Returning false ends the transfer quietly.
        std::function<bool(std::span<const uint8_t>)> onBody;
        // Once at the end: Finished when the body came in whole; Failed with the reason (no connection, a server
        // certificate that fails validation, a body cut short of its announced length, a body that stalled
        // for the request's readTimeout ...); TimedOut when no answer came within the request's answerTimeout.
        std::function<void(End, const std::string&)> onEnd;
    };

    // Hands the request to the network thread and returns at once. Throws std::invalid_argument for an address
    // that is not a usable http or https address.
    static std::shared_ptr<HttpTransfer> Begin(HttpRequest request, Handlers handlers);

    // Stops the transfer; no handler starts after it has returned on the handlers' own thread, and one running
    // on that thread at the time may still finish. No onEnd follows.
    void Abort();
    bool IsAborted() const { return aborted_.load(); }

    const HttpRequest& Request() const { return request_; }

    HttpTransfer(HttpRequest request, Handlers handlers);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

private:
    friend class HttpClient;

    static size_t OnHeaderLine(char* data, size_t size, size_t count, void* self);
    static size_t OnData(char* data, size_t size, size_t count, void* self);

    HttpRequest request_;
    Handlers handlers_;
    std::atomic<bool> aborted_{false};
    std::weak_ptr<HttpTransfer> self_;

    // Used on the network thread only.
    void* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    HttpAnswer answer_;
    bool answered_ = false;
    bool quiet_ = false;
    std::chrono::steady_clock::time_point answerDeadline_{};
    std::chrono::steady_clock::time_point lastReceived_{};  // the answer's headers or the latest body bytes
};

}  // namespace engine::net
