/*
 * Checks a request, hands it to the network thread, and turns curl's callbacks into handler calls.
 * Header lines collect in answer_ until the blank line that ends the final answer; then onAnswer
 * runs once and body pieces go to onBody. Returning 0 from a callback makes curl give the transfer
 * up, which is how an abort or a refusing handler takes effect. The end itself is reported by
 * HttpClient.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "engine/net/HttpClient.h"

namespace engine::net {
namespace {

constexpr int kFirstRedirect = 300;
constexpr int kLastRedirect = 399;
constexpr int kFirstFinalStatus = 200;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Runs on the caller's thread, so a bad address throws out of Begin before anything is queued. An
// address without a scheme fails in the parse.
void CheckAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    CURLUcode code = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0);
    char* scheme = nullptr;
    if (code == CURLUE_OK) code = curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    // Copied so that curl's string and the parse handle can both be released before either throw.
    std::string schemeText = scheme ? scheme : "";
    curl_free(scheme);
    curl_url_cleanup(parsed);
    if (code != CURLUE_OK) throw std::invalid_argument("not a valid address: " + url);
    if (schemeText != "http" && schemeText != "https") throw std::invalid_argument("not an http address: " + url);
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, Handlers handlers)
    : request_(std::move(request)), handlers_(std::move(handlers)) {}

HttpTransfer::~HttpTransfer() {
    if (headerList_) curl_slist_free_all(headerList_);
}

std::shared_ptr<HttpTransfer> HttpTransfer::Begin(HttpRequest request, Handlers handlers) {
    CheckAddress(request.url);
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(handlers));
    // Set before Submit, because a handler may call Abort as soon as the network thread has the
    // transfer. The reference is weak so that the transfer does not keep itself alive.
    transfer->self_ = transfer;
    HttpClient::Get().Submit(transfer);
    return transfer;
}

void HttpTransfer::Abort() {
    // The flag comes first: callbacks refuse further data from here on, even before the network
    // thread removes the handle. Later calls do nothing.
    if (aborted_.exchange(true)) return;
    if (auto self = self_.lock()) HttpClient::Get().Withdraw(std::move(self));
}

size_t HttpTransfer::OnHeaderLine(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    if (t->aborted_) return 0;
    std::string_view line(data, bytes);
    // Each status line starts a new answer, so headers of a 100 or a redirect do not mix with
    // those of the final one.
    if (line.substr(0, 5) == "HTTP/") {
        t->answer_ = HttpAnswer{};
        return bytes;
    }
    std::string_view trimmed = Trim(line);
    if (!trimmed.empty()) {
        auto colon = trimmed.find(':');
        if (colon != std::string_view::npos)
            t->answer_.headers.emplace_back(std::string(Trim(trimmed.substr(0, colon))),
                                            std::string(Trim(trimmed.substr(colon + 1))));
        return bytes;
    }
    // The blank line that ends one answer's headers.
    long status = 0;
    curl_easy_getinfo(static_cast<CURL*>(t->easy_), CURLINFO_RESPONSE_CODE, &status);
    t->answer_.status = static_cast<int>(status);
    if (status < kFirstFinalStatus) return bytes;  // an interim answer (100 Continue); the real one follows
    // curl follows this one and another answer will come. Without a Location, as with a 304, there
    // is nothing to follow and the answer is final.
    if (t->request_.followRedirects && status >= kFirstRedirect && status <= kLastRedirect &&
        t->answer_.Header("Location"))
        return bytes;
    if (auto length = t->answer_.Header("Content-Length")) {
        int64_t n = -1;
        auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), n);
        // The whole value must be a number; "12x" leaves the length at -1.
        if (error == std::errc() && end == length->data() + length->size()) t->answer_.contentLength = n;
    }
    t->answered_ = true;
    // Starts the read time-out, so a body that never begins counts as stalled too.
    t->lastReceived_ = std::chrono::steady_clock::now();
    if (t->handlers_.onAnswer && !t->handlers_.onAnswer(t->answer_)) {
        t->quiet_ = true;
        return 0;
    }
    return bytes;
}

size_t HttpTransfer::OnData(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    if (t->aborted_) return 0;
    if (bytes > 0) t->lastReceived_ = std::chrono::steady_clock::now();
    if (t->handlers_.onBody &&
        !t->handlers_.onBody(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data), bytes))) {
        t->quiet_ = true;
        return 0;
    }
    return bytes;
}

}  // namespace engine::net
