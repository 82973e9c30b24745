#pragma once
// The engine's log: three levels for ordinary lines, and faults counted apart.
// Lines may come from any thread. The terminal shows faults and failed connections,
// everything else only when verbose; the log file keeps every line.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Fault };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // A fault is an exception that escaped game code; a test that did not ask for one fails on it.
    static void Fault(std::string_view text) { Write(LogLevel::Fault, text); }
    // A connection that could not be made is shown on the terminal even when not verbose.
    static void ConnectionFailed(std::string_view text);

    static void Write(LogLevel level, std::string_view text);

    static int64_t FaultCount();
    static void ResetFaultCount();

    // Every line also goes to this file (appended). Empty path closes it.
    static void OpenFile(const std::filesystem::path& path);
    static void SetVerbose(bool verbose);

    // Extra listeners, for tests and the terminal copy. Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
};

}  // namespace engine
