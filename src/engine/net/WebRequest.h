#pragma once
// Web requests: GET, URL-encoded and multipart POST, ordered headers, progress, and local reads of
// "file://" and "jar:file://PACKAGE!/assets/" addresses. Requests run on libcurl's multi interface,
// polled once a frame; a reply is never handed over in the frame of its request. In deterministic
// mode (no window) each poll waits for the requests in flight and hands them over in the order sent.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

struct FormPart {
    std::string name;
    std::string value;     // text field, or the file's bytes
    std::string fileName;  // set for a file part
    std::string contentType;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A URL-encoded form: fields in the order given.
    static std::shared_ptr<WebRequest> PostForm(std::string url,
                                                std::vector<std::pair<std::string, std::string>> fields);
    static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<FormPart> parts);

    // Headers go out in the order set. A name or value with a line break is refused (false, logged).
    bool SetHeader(const std::string& name, const std::string& value);

    // Starts the request; completion is seen from the next frame on.
    void Send();
    // Send, then wait for the reply (for routines): co_await request->SendAndWait();
    WaitUntil SendAndWait();
    void Abort();

    bool isDone() const { return done_; }
    // Empty on success. A response code other than 2xx is not an error here; callers decide.
    const std::string& error() const { return error_; }
    long responseCode() const { return code_; }
    const std::string& text() const { return body_; }
    const std::string& bytes() const { return body_; }
    float downloadProgress() const;
    uint64_t downloadedBytes() const { return received_; }
    const std::string& url() const { return url_; }
    // Response headers, names in lower case.
    std::string GetResponseHeader(const std::string& name) const;

    // Reads a local address at once (the blocking reads of updatable files). Empty error on success.
    static bool ReadLocal(const std::string& address, std::string& bytes, std::string* error = nullptr);
    // Whether an address that came from a server may be fetched: http and https only.
    static bool IsFetchableServerUrl(const std::string& url);

    // The package folder that "jar:file://PACKAGE!/assets/" names, and its address form.
    static void SetPackageRoot(const std::filesystem::path& root);
    static std::string PackageAssetsAddress();

    // The engine's poll: hand over what finished. Called once a frame.
    static void PollAll();
    static void SetDeterministic(bool deterministic, double maxWaitSeconds = 10);
    static size_t InFlight();
    static void Install();

    // Internal: curl's callbacks.
    struct Impl;

private:
    WebRequest() = default;
    friend struct Impl;
    Method method_ = Method::Get;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::string postBody_;
    std::vector<FormPart> parts_;
    bool multipart_ = false;
    bool sent_ = false;
    bool done_ = false;
    bool refused_ = false;
    std::string error_;
    long code_ = 0;
    std::string body_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    uint64_t expected_ = 0;
    uint64_t received_ = 0;
    int64_t sentFrame_ = 0;
    uint64_t order_ = 0;
    void* easy_ = nullptr;
    void* headerList_ = nullptr;
    void* mime_ = nullptr;
    bool finished_ = false;  // curl is done; handed over at the next poll
    bool stalled_ = false;   // outlived the deterministic wait; no longer holds younger replies back
    void FreeLists();
};

std::string UrlEncode(std::string_view text);

}  // namespace engine
