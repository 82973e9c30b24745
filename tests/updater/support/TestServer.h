#pragma once
// An HTTP server on 127.0.0.1 for the updater's tests: serves the files of a folder with Last-Modified, answers
// If-Modified-Since with 304 when the file is not newer than the date named, serves "bytes=N-" ranges with 206
// (the whole file instead when an If-Range names another time), and can be told to cut, stall, delay or lie.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpDate.h"

namespace testing_support {

class TestServer {
public:
    struct Seen {
        std::string path;
        std::string ifModifiedSince;
        std::string range;
        std::string ifRange;
    };

    explicit TestServer(std::filesystem::path root) : root_(std::move(root)) {
        server_.set_tcp_nodelay(true);
        server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            released_.notify_all();
        }
        server_.stop();
        thread_.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int Port() const { return port_; }

    // The next GET of path sends only this many bytes of its body, then closes the connection.
    void CutNext(const std::string& path, int64_t bytes) {
        std::lock_guard lock(mutex_);
        cuts_[path] = bytes;
    }
    // Every GET of path sends this many bytes, then waits until Release (or the server stops).
    void StallAfter(const std::string& path, int64_t bytes) {
        std::lock_guard lock(mutex_);
        stalls_[path] = bytes;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        stalls_.clear();
        released_.notify_all();
    }
    // Every answer waits this long before its headers.
    void DelayAnswers(std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex_);
        delay_ = delay;
    }
    // Every GET of path answers with this status and no body (0: serve it again).
    void AnswerStatus(const std::string& path, int status) {
        std::lock_guard lock(mutex_);
        if (status == 0)
            statuses_.erase(path);
        else
            statuses_[path] = status;
    }
    // Ranged answers start one byte after the asked offset.
    void ShiftRanges(bool shift) {
        std::lock_guard lock(mutex_);
        shiftRanges_ = shift;
    }
    // Range and If-Range are ignored: every GET is answered whole with 200.
    void IgnoreRanges(bool ignore) {
        std::lock_guard lock(mutex_);
        ignoreRanges_ = ignore;
    }
    // Answers of path carry no Content-Length: the body ends when the connection closes.
    void OmitLength(const std::string& path, bool omit) {
        std::lock_guard lock(mutex_);
        if (omit)
            omitLength_.insert(path);
        else
            omitLength_.erase(path);
    }
    // The next GET of path announces this many bytes more than it has, sends what it has and closes.
    void OverstateNext(const std::string& path, int64_t extra) {
        std::lock_guard lock(mutex_);
        overstate_[path] = extra;
    }
    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    void ClearRequests() {
        std::lock_guard lock(mutex_);
        seen_.clear();
    }
    int MaxConcurrent() const { return maxConcurrent_; }
    int64_t BytesSent() const { return bytesSent_; }

    static std::string LastModifiedOf(const std::filesystem::path& file) {
        auto t = std::filesystem::last_write_time(file);
        auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(t).time_since_epoch())
                .count();
        return engine::net::HttpDate::Format(seconds);
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        std::string path = req.matches[1];
        std::chrono::milliseconds delay{0};
        std::optional<int> status;
        {
            std::lock_guard lock(mutex_);
            seen_.push_back({path, req.get_header_value("If-Modified-Since"), req.get_header_value("Range"),
                             req.get_header_value("If-Range")});
            delay = delay_;
            if (auto it = statuses_.find(path); it != statuses_.end()) status = it->second;
        }
        if (delay.count() > 0) {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, delay, [this] { return stopping_; });
        }
        if (status) {
            res.status = *status;
            return;
        }
        std::filesystem::path file = root_ / path;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            res.status = 404;
            return;
        }
        int64_t size = static_cast<int64_t>(std::filesystem::file_size(file));
        std::string modified = LastModifiedOf(file);
        res.set_header("Last-Modified", modified);
        auto since = engine::net::HttpDate::Parse(req.get_header_value("If-Modified-Since"));
        if (since && *engine::net::HttpDate::Parse(modified) <= *since) {
            res.status = 304;
            return;
        }
        bool ignoreRanges, omitLength;
        int64_t overstate = 0;
        {
            std::lock_guard lock(mutex_);
            ignoreRanges = ignoreRanges_;
            omitLength = omitLength_.count(path) > 0;
            if (auto it = overstate_.find(path); it != overstate_.end()) {
                overstate = it->second;
                overstate_.erase(it);
            }
        }
        int64_t from = 0;
        std::string range = req.get_header_value("Range");
        std::string ifRange = req.get_header_value("If-Range");
        if (ignoreRanges || (!ifRange.empty() && ifRange != modified)) range.clear();
        // The ranges are served here, not by the library.
        const_cast<httplib::Request&>(req).ranges.clear();
        if (!range.empty()) {
            from = std::stoll(range.substr(range.find('=') + 1));
            if (from >= size) {
                res.status = 416;
                return;
            }
            bool shift;
            {
                std::lock_guard lock(mutex_);
                shift = shiftRanges_;
            }
            if (shift && from + 1 < size) ++from;
            res.status = 206;
            res.set_header("Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(size - 1) + "/" +
                                                std::to_string(size));
        }
        int64_t cut = -1, stall = -1;
        {
            std::lock_guard lock(mutex_);
            if (auto it = cuts_.find(path); it != cuts_.end()) {
                cut = it->second;
                cuts_.erase(it);
            }
            if (auto it = stalls_.find(path); it != stalls_.end()) stall = it->second;
        }
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        int64_t length = size - from;
        if (overstate > 0) cut = length;
        if (length == 0) {  // the library sends no length for an empty provider
            res.set_content("", "application/octet-stream");
            return;
        }
        int now = ++concurrent_;
        for (int seen = maxConcurrent_; now > seen && !maxConcurrent_.compare_exchange_weak(seen, now);) {
        }
        auto counted = std::make_shared<bool>(false);
        auto provide = [this, in, from, cut, stall, length, omitLength, counted](size_t offset, size_t len,
                                                                                 httplib::DataSink& sink) {
            int64_t at = static_cast<int64_t>(offset);
            if (cut >= 0 && at >= cut) return false;
            if (stall >= 0 && at >= stall) {
                std::unique_lock lock(mutex_);
                released_.wait(lock, [this] { return stopping_ || stalls_.empty(); });
                if (stopping_) return false;
            }
            size_t chunk = std::min<size_t>(len, kChunk);
            if (cut >= 0) chunk = std::min<size_t>(chunk, static_cast<size_t>(cut - at));
            if (stall >= 0 && at < stall) chunk = std::min<size_t>(chunk, static_cast<size_t>(stall - at));
            std::vector<char> buffer(chunk);
            in->seekg(from + at);
            in->read(buffer.data(), static_cast<std::streamsize>(chunk));
            if (!sink.write(buffer.data(), static_cast<size_t>(in->gcount()))) return false;
            bytesSent_ += in->gcount();
            // The answer counts as over once its last byte is out: the client may ask again before
            // the library calls the release below.
            if (at + in->gcount() >= length && !*counted) {
                --concurrent_;
                *counted = true;
            }
            if (omitLength && at + in->gcount() >= length) sink.done();
            return true;
        };
        auto release = [this, counted](bool) {
            if (!*counted) --concurrent_;
            *counted = true;
        };
        if (omitLength)
            res.set_content_provider(
                "application/octet-stream",
                [provide](size_t offset, httplib::DataSink& sink) { return provide(offset, kChunk, sink); }, release);
        else
            res.set_content_provider(static_cast<size_t>(length + overstate), "application/octet-stream", provide,
                                     release);
    }

    static constexpr size_t kChunk = 64 * 1024;

    std::filesystem::path root_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::vector<Seen> seen_;
    std::map<std::string, int64_t> cuts_, stalls_;
    std::map<std::string, int> statuses_;
    std::chrono::milliseconds delay_{0};
    bool shiftRanges_ = false;
    bool ignoreRanges_ = false;
    std::set<std::string> omitLength_;
    std::map<std::string, int64_t> overstate_;
    std::atomic<int> concurrent_{0};
    std::atomic<int> maxConcurrent_{0};
    std::atomic<int64_t> bytesSent_{0};
};

}  // namespace testing_support
