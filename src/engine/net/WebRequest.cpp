/*
 * Runs web requests on a shared curl multi handle without a thread of its own: data moves when
 * PollAll runs as a scene system. Send puts a request in inFlight, curl's callbacks fill in
 * headers and body, and Drain or a local read sets finished_. PollAll sets done_ in a later frame
 * than the one it was sent in, in sending order. In deterministic mode it also waits for older
 * requests, so that results do not depend on network speed.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/LocalFile.h"
#include "engine/storage/Package.h"
#include "engine/time/Time.h"

namespace engine {

// State shared by all requests. The shared pointers in inFlight keep each request alive while curl
// holds raw pointers to it.
struct WebRequest::Impl {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<WebRequest>> inFlight;  // in the order sent
    uint64_t nextOrder = 1;
    bool deterministic = false;
    double maxWait = 10;

    Impl() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    static size_t OnBody(char* data, size_t size, size_t n, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        r->body_.append(data, size * n);
        r->received_ += size * n;
        return size * n;
    }
    static size_t OnHeader(char* data, size_t size, size_t n, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        std::string line(data, size * n);
        auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            // Names are stored in lower case, and GetResponseHeader lowers the name it is asked
            // for to match.
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            std::string value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ')) value.erase(0, 1);
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
            if (name == "content-length") r->expected_ = std::strtoull(value.c_str(), nullptr, 10);
            r->responseHeaders_.emplace_back(name, value);
        } else if (line.rfind("HTTP/", 0) == 0) {
            r->responseHeaders_.clear();  // a new response (redirect or 100)
        }
        return size * n;
    }

    // Moves data without blocking and marks what has ended. The handles stay attached until
    // PollAll or Abort releases them.
    void Drain() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            WebRequest* r = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
            if (!r) continue;
            // Only transport failures set error_. A 404 is a success to curl and shows in code_
            // alone.
            if (msg->data.result != CURLE_OK) {
                r->error_ = curl_easy_strerror(msg->data.result);
            }
            curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r->code_);
            r->finished_ = true;
        }
    }

    // Does nothing for a request without a handle, such as a local read or one already aborted.
    void Release(WebRequest& r) {
        if (!r.easy_) return;
        curl_multi_remove_handle(multi, static_cast<CURL*>(r.easy_));
        curl_easy_cleanup(static_cast<CURL*>(r.easy_));
        r.easy_ = nullptr;
    }
};

namespace {
WebRequest::Impl& I() {
    static WebRequest::Impl impl;
    return impl;
}

bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

bool IsLocalAddress(const std::string& address) {
    return address.rfind("file://", 0) == 0 || address.rfind("jar:", 0) == 0;
}
}  // namespace

// Keeps letters, digits and four marks and writes every other byte as a percent sign and two hex
// digits: "a b" becomes "a%20b". Text in UTF-8 is encoded byte by byte.
std::string UrlEncode(std::string_view text) {
    std::string out;
    // Unsigned, because isalnum must not be given a negative value and the hex form needs 0 to
    // 255.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest());
    r->url_ = std::move(url);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url,
                                                 std::vector<std::pair<std::string, std::string>> fields) {
    auto r = Get(std::move(url));
    r->method_ = Method::Post;
    for (auto& [k, v] : fields) {
        // An empty body means this is the first field. Later ones are joined by "&", which cannot
        // occur inside a field since UrlEncode escapes it.
        if (!r->postBody_.empty()) r->postBody_ += '&';
        r->postBody_ += UrlEncode(k) + "=" + UrlEncode(v);
    }
    return r;
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<FormPart> parts) {
    auto r = Get(std::move(url));
    r->method_ = Method::Post;
    r->multipart_ = true;
    r->parts_ = std::move(parts);
    return r;
}

// A line break would end the header early and let the rest pass as further headers. A refusal is
// remembered, so a later Send to a server fails as a whole instead of going out without the
// header.
bool WebRequest::SetHeader(const std::string& name, const std::string& value) {
    if (HasLineBreak(name) || HasLineBreak(value) || name.empty()) {
        Log::Error(fmt::format("refused a header with a line break or no name: {}", HasLineBreak(name) ? "?" : name));
        refused_ = true;
        return false;
    }
    headers_.emplace_back(name, value);
    return true;
}

float WebRequest::downloadProgress() const {
    if (done_) return 1;
    // No announced length, or none known yet, reads as 0 until the request is done. With 50 of 200
    // bytes in, the result is 0.25; a body longer than announced stays at 1.
    if (expected_ == 0) return 0;
    return std::min(1.0f, static_cast<float>(received_) / static_cast<float>(expected_));
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    for (auto& [k, v] : responseHeaders_)
        if (k == lower) return v;
    return {};
}

// Works once per request; a second call returns at once. Each path leaves the request in inFlight,
// so local files and refused requests are handed over by PollAll just like network ones.
void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    Install();
    Impl& impl = I();
    // PollAll compares this with the current frame, so even a local file read right here is not
    // done before the next frame.
    sentFrame_ = Time::frameCount();
    order_ = impl.nextOrder++;
    impl.inFlight.push_back(shared_from_this());

    if (IsLocalAddress(url_)) {
        std::string err;
        // Reads the whole file before returning. Setting both counters to the size makes the
        // progress 1, or 0 for an empty file until it is done.
        if (!ReadLocal(url_, body_, &err)) error_ = err.empty() ? "cannot read" : err;
        received_ = expected_ = body_.size();
        finished_ = true;
        return;
    }
    if (refused_) {
        error_ = "request refused: bad header";
        finished_ = true;
        return;
    }
    CURL* easy = curl_easy_init();
    easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    // Lets Drain get from a curl handle back to its request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
    curl_slist* list = nullptr;
    // curl leaves out "Name:" with nothing after it; "Name;" sends the header with an empty value.
    for (auto& [k, v] : headers_) list = curl_slist_append(list, (v.empty() ? k + ";" : k + ": " + v).c_str());
    // A name with no value removes curl's own Expect header, which can hold back a large post
    // until the server sends a 100.
    list = curl_slist_append(list, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    if (method_ == Method::Post) {
        if (multipart_) {
            curl_mime* mime = curl_mime_init(easy);
            for (auto& p : parts_) {
                curl_mimepart* part = curl_mime_addpart(mime);
                curl_mime_name(part, p.name.c_str());
                // curl copies the data, and the explicit size lets values with null bytes through
                // whole.
                curl_mime_data(part, p.value.data(), p.value.size());
                if (!p.fileName.empty()) curl_mime_filename(part, p.fileName.c_str());
                if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
            }
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
            mime_ = mime;
        } else {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody_.size()));
            // curl does not copy this body, so postBody_ must stay as it is until the handle is
            // released.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody_.c_str());
        }
    }
    headerList_ = list;
    curl_multi_add_handle(impl.multi, easy);
}

// The handle still points at these lists, so Release has to come first, as it does in Abort and
// PollAll. Clearing the pointers makes a second call harmless.
void WebRequest::FreeLists() {
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    if (mime_) curl_mime_free(static_cast<curl_mime*>(mime_));
    headerList_ = nullptr;
    mime_ = nullptr;
}

WaitUntil WebRequest::SendAndWait() {
    Send();
    auto self = shared_from_this();
    // The condition holds its own reference, so the request lives as long as something waits on
    // it.
    return WaitUntil{[self] { return self->isDone(); }};
}

// Drops the connection at once but leaves done_ alone. A request in flight stays in the list, and
// PollAll hands it over with the error "aborted" in its turn.
void WebRequest::Abort() {
    if (done_) return;
    Impl& impl = I();
    impl.Release(*this);
    FreeLists();
    error_ = "aborted";
    finished_ = true;
}

bool WebRequest::ReadLocal(const std::string& address, std::string& bytes, std::string* error) {
    auto data = storage::LocalFile::Read(address, error);
    if (!data) return false;
    bytes.assign(data->begin(), data->end());
    return true;
}

bool WebRequest::IsFetchableServerUrl(const std::string& url) {
    auto lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

void WebRequest::SetPackageRoot(const std::filesystem::path& root) {
    storage::Package::SetFolder(root);
}

std::string WebRequest::PackageAssetsAddress() {
    return storage::Package::AssetsAddress();
}

void WebRequest::SetDeterministic(bool deterministic, double maxWaitSeconds) {
    I().deterministic = deterministic;
    I().maxWait = maxWaitSeconds;
}

size_t WebRequest::InFlight() {
    return I().inFlight.size();
}

// Moves the network on and hands over finished requests, at the earliest one frame after they were
// sent. In deterministic mode it may block the frame, for about maxWait seconds at most.
void WebRequest::PollAll() {
    Impl& impl = I();
    if (impl.inFlight.empty()) return;
    int64_t frame = Time::frameCount();
    impl.Drain();
    if (impl.deterministic) {
        // Wait for everything sent before this frame, within the cap.
        auto start = std::chrono::steady_clock::now();
        // Requests sent in this very frame are left out, as they could not be handed over yet
        // anyway.
        auto pendingOld = [&] {
            return std::any_of(impl.inFlight.begin(), impl.inFlight.end(),
                               [&](auto& r) { return r->sentFrame_ < frame && !r->finished_; });
        };
        while (pendingOld()) {
            double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (waited > impl.maxWait) break;
            int numfds = 0;
            // Sleeps at most 20 ms at a time, so the cap above is looked at again even when no
            // data comes.
            curl_multi_poll(impl.multi, nullptr, 0, 20, &numfds);
            impl.Drain();
        }
        for (auto& r : impl.inFlight)
            if (r->sentFrame_ < frame && !r->finished_) r->stalled_ = true;
    }
    // Hand over in the order sent: a finished request waits for older unfinished ones in
    // deterministic mode, so the order never depends on the network.
    std::vector<std::shared_ptr<WebRequest>> keep;
    bool blocked = false;
    // Say A, B and C were sent in that order in frame 5. In frame 6 A and C are finished and B is
    // not: A is handed over, while C waits behind B in deterministic mode. Once B counts as
    // stalled, C goes ahead and B follows when it ends. Outside that mode C does not wait.
    for (auto& r : impl.inFlight) {
        bool ready = r->finished_ && r->sentFrame_ < frame;
        if (impl.deterministic && blocked) ready = false;
        if (ready) {
            impl.Release(*r);
            r->FreeLists();
            r->done_ = true;
        } else {
            // Requests kept back stay in their old order, so the next frame goes through them in
            // the order sent.
            if (!r->finished_ && !r->stalled_ && r->sentFrame_ < frame) blocked = true;
            keep.push_back(r);
        }
    }
    impl.inFlight = std::move(keep);
}

// Called from Send, so polling is set up with the first request. The flag keeps later calls from
// adding a second system that would poll twice a frame.
void WebRequest::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Scene::Current().AddSystem(Phase::HostMessages, [](float) { PollAll(); });
}

}  // namespace engine
