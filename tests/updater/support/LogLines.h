/*
 * Registers a log sink for the lifetime of one object and stores a copy of every line with its
 * level under a mutex. The queries build on Lines, which copies the list under the lock, so
 * filtering and counting work on a snapshot while other threads go on logging.
 */
#pragma once
// Records the log lines of one test; lines may come from the network thread.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Log.h"

namespace testing_support {

class LogLines {
public:
    using Line = std::pair<engine::LogLevel, std::string>;

    LogLines() {
        handle_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(level, std::string(text));
        });
    }
    ~LogLines() { engine::Log::RemoveSink(handle_); }
    // The registered sink holds this object's address, so a copy would receive no lines and would
    // remove the same handle a second time.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> At(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, text] : Lines())
            if (l == level) out.push_back(text);
        return out;
    }
    // Compares the whole text, while Has accepts a part of it.
    int Count(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& t : At(level))
            if (t == text) ++n;
        return n;
    }
    bool Has(engine::LogLevel level, const std::string& part) const {
        for (const auto& t : At(level))
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    int handle_ = 0;
};

}  // namespace testing_support
