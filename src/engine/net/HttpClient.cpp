/*
 * Runs transfers on one thread that works the curl multi handle and the active_ map. Other threads
 * reach it through two lists guarded by mutex_ and through atomics, and wake it after each change.
 * One pass of the loop takes over the lists, removes, adds, lets curl move data, reports ended
 * transfers, then those past a time limit, and sleeps until the next event or deadline. Handlers
 * run on that thread with no client lock held, so they may begin or abort transfers, but a slow
 * one delays all the others.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/HttpTransfer.h"

namespace engine::net {
namespace {

// How long the thread sleeps at most between looks at time-outs and aborts.
constexpr int kPollMs = 50;
// How often a blocking request looks at its stop flag.
constexpr auto kAskPoll = std::chrono::milliseconds(10);
// Fewer, larger reads than the library's default of 16 kB: a long download over a fast link runs faster.
constexpr long kReceiveBuffer = 256 * 1024;

}  // namespace

HttpClient& HttpClient::Get() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, because Run reads multi_ straight away.
    thread_ = std::thread([this] { Run(); });
}

// The join must come before the clean-up: until Run has returned, active_ and the multi handle
// belong to its thread. Transfers still active here are dropped without an onEnd.
HttpClient::~HttpClient() {
    stopping_ = true;
    Wake();
    thread_.join();
    for (auto& [easy, transfer] : active_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
        transfer->easy_ = nullptr;
    }
    active_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::SetMaxConnectionsPerHost(long limit) {
    maxPerHost_ = limit;
    Wake();
}

// curl_multi_wakeup is the one multi call made from other threads while Run is going; it cuts
// short the poll at the end of the loop.
void HttpClient::Wake() {
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::Submit(std::shared_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        toAdd_.push_back(std::move(transfer));
    }
    Wake();
}

// Only queues the removal. The multi handle belongs to the network thread, which may at this
// moment be inside a callback of this same transfer, where curl does not allow a handle to be
// removed.
void HttpClient::Withdraw(std::shared_ptr<HttpTransfer> transfer) {
    {
        std::lock_guard lock(mutex_);
        toRemove_.push_back(std::move(transfer));
    }
    Wake();
}

void HttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    long appliedLimit = 0;
    // Takes a transfer out of the map and frees its curl handle. The returned pointer keeps the
    // transfer alive for a last handler call; it is empty if the handle is no longer active.
    auto drop = [&](void* easy) {
        auto it = active_.find(easy);
        if (it == active_.end()) return std::shared_ptr<HttpTransfer>();
        auto transfer = it->second;
        active_.erase(it);
        curl_multi_remove_handle(multi, static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
        transfer->easy_ = nullptr;
        return transfer;
    };
    while (!stopping_) {
        std::vector<std::shared_ptr<HttpTransfer>> adding, removing;
        {
            std::lock_guard lock(mutex_);
            // Swapping keeps the lock short and leaves it free while handlers run, since they may
            // call Submit or Withdraw themselves.
            adding.swap(toAdd_);
            removing.swap(toRemove_);
        }
        // Applied here rather than in the setter, so that only this thread sets options on the
        // multi handle. Zero is curl's own default, so nothing is set until the limit first
        // changes.
        if (long limit = maxPerHost_; limit != appliedLimit) {
            curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, limit);
            appliedLimit = limit;
        }
        for (auto& t : removing)
            if (t->easy_) drop(t->easy_);
        for (auto& t : adding) {
            // Catches a transfer aborted before it was ever added. Its entry in the removal list
            // did nothing above, as it had no handle yet.
            if (t->aborted_) continue;
            CURL* easy = curl_easy_init();
            const HttpRequest& r = t->request_;
            curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            // Keeps curl from using signals for time-outs, which does not go together with several
            // threads.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBuffer);
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeaderLine);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
            if (r.head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            if (!r.keepAlive) {
                curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
                curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
            }
            // curl keeps a pointer to this list and does not copy it. The transfer owns it and
            // frees it in its destructor, after the handle is gone.
            for (const auto& h : r.headers) t->headerList_ = curl_slist_append(t->headerList_, h.c_str());
            if (!r.keepAlive) t->headerList_ = curl_slist_append(t->headerList_, "Connection: close");
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList_);
            t->easy_ = easy;
            // The clock starts when this thread takes the request up, not at Begin. Time spent
            // waiting for a free connection under the limit per host counts.
            if (r.answerTimeout.count() > 0) t->answerDeadline_ = std::chrono::steady_clock::now() + r.answerTimeout;
            active_[easy] = t;
            curl_multi_add_handle(multi, easy);
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // Read before the drop, because removing the handle makes msg invalid.
            CURLcode result = msg->data.result;
            auto transfer = drop(msg->easy_handle);
            // A handler that returned false makes curl report a write error; quiet_ keeps that
            // from reaching onEnd as a failure.
            if (!transfer || transfer->aborted_ || transfer->quiet_ || !transfer->handlers_.onEnd) continue;
            if (result == CURLE_OK)
                transfer->handlers_.onEnd(HttpTransfer::End::Finished, {});
            else
                transfer->handlers_.onEnd(HttpTransfer::End::Failed, curl_easy_strerror(result));
        }

        auto now = std::chrono::steady_clock::now();
        std::vector<void*> late, stalled;
        int waitMs = kPollMs;
        auto waitUntil = [&](std::chrono::steady_clock::time_point deadline) {
            // The cast rounds down, so one is added: with 3.4 ms left the wait is 4 ms, not 3, and
            // the loop does not wake just short of the deadline.
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
            waitMs = std::min<int>(waitMs, static_cast<int>(ms));
        };
        for (auto& [easy, t] : active_) {
            // Two clocks, one at a time: the read time-out counts from the latest bytes once the
            // final answer is in, the answer time-out runs before that. Redirects that are
            // followed and interim answers do not stop the latter.
            if (t->answered_) {
                if (t->request_.readTimeout.count() <= 0 || t->quiet_) continue;
                auto deadline = t->lastReceived_ + t->request_.readTimeout;
                if (now >= deadline)
                    stalled.push_back(easy);
                else
                    waitUntil(deadline);
                continue;
            }
            if (t->request_.answerTimeout.count() <= 0) continue;
            if (now >= t->answerDeadline_)
                late.push_back(easy);
            else
                waitUntil(t->answerDeadline_);
        }
        // Dropped only now, because drop erases from active_, which the loop above was still
        // walking.
        for (void* easy : late) {
            auto transfer = drop(easy);
            if (transfer && !transfer->aborted_ && transfer->handlers_.onEnd)
                transfer->handlers_.onEnd(HttpTransfer::End::TimedOut, "no answer in time");
        }
        for (void* easy : stalled) {
            auto transfer = drop(easy);
            if (transfer && !transfer->aborted_ && transfer->handlers_.onEnd)
                transfer->handlers_.onEnd(
                    HttpTransfer::End::Failed,
                    "nothing received for " + std::to_string(transfer->request_.readTimeout.count()) + " ms");
        }
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }
}

std::optional<HttpAnswer> HttpClient::Ask(HttpRequest request, const std::atomic<bool>& stop) {
    struct Outcome {
        std::mutex mutex;
        std::condition_variable changed;
        bool ended = false;
        std::optional<HttpAnswer> answer;
    };
    // Shared with the handlers, since the network thread may still be running one of them after
    // this function has returned.
    auto outcome = std::make_shared<Outcome>();
    HttpTransfer::Handlers handlers;
    handlers.onAnswer = [outcome](const HttpAnswer& answer) {
        std::lock_guard lock(outcome->mutex);
        outcome->answer = answer;
        outcome->ended = true;
        outcome->changed.notify_all();
        // The headers are enough, so the transfer ends here without its body. No onEnd follows,
        // which is why ended is set above.
        return false;
    };
    handlers.onBody = [](std::span<const uint8_t>) { return false; };
    handlers.onEnd = [outcome](HttpTransfer::End, const std::string&) {
        std::lock_guard lock(outcome->mutex);
        outcome->ended = true;
        outcome->changed.notify_all();
    };
    std::shared_ptr<HttpTransfer> transfer;
    try {
        transfer = HttpTransfer::Begin(std::move(request), std::move(handlers));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    // Nothing signals the condition when stop is set, so the wait is cut into short slices that
    // look at it again.
    std::unique_lock lock(outcome->mutex);
    while (!outcome->ended && !stop) outcome->changed.wait_for(lock, kAskPoll);
    // Stop wins even over an answer that has already arrived.
    std::optional<HttpAnswer> answer = stop ? std::nullopt : outcome->answer;
    lock.unlock();
    transfer->Abort();
    return answer;
}

}  // namespace engine::net
