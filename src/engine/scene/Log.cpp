/*
 * Writes each log line to an optional file, to the terminal when it qualifies, and to the
 * registered sinks, counting faults on the way. Write and ConnectionFailed both go through
 * WriteLine, which holds one mutex while it prints, so lines from different threads do not mix.
 */
#include "engine/scene/Log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool verbose = false;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

// Atomic and apart from LogState, so the count is read and reset without the mutex.
std::atomic<int64_t> faults{0};

const char* LevelWord(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Fault:
            return "FAULT";
    }
    return "?";
}

void WriteLine(LogLevel level, std::string_view text, bool toTerminal) {
    if (level == LogLevel::Fault) ++faults;
    LogState& s = State();
    std::map<int, Log::Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        auto now = std::chrono::system_clock::now();
        if (s.file) {
            fmt::print(s.file, "{:%Y-%m-%d %H:%M:%S} [{}] {}\n",
                       fmt::localtime(std::chrono::system_clock::to_time_t(now)), LevelWord(level), text);
            // Flushed line by line so that the last lines are in the file even if the program
            // crashes.
            std::fflush(s.file);
        }
        // Faults reach the terminal in every case; other levels need the verbose setting or a
        // caller that asks for it.
        if (toTerminal || s.verbose || level == LogLevel::Fault) {
            fmt::print(stderr, "[{}] {}\n", LevelWord(level), text);
        }
        // Copied so that sinks run after the lock is released; a sink may then log or remove
        // itself without a deadlock.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, text);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    WriteLine(level, text, false);
}

void Log::ConnectionFailed(std::string_view text) {
    WriteLine(LogLevel::Error, text, true);
}

int64_t Log::FaultCount() {
    return faults.load();
}
void Log::ResetFaultCount() {
    faults = 0;
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Appends to an existing file. An empty path, or a file that cannot be opened, leaves file
    // logging off.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetVerbose(bool verbose) {
    std::lock_guard lock(State().mutex);
    State().verbose = verbose;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextSink++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int handle) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(handle);
}

}  // namespace engine
