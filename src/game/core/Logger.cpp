/*
 * Keeps one logger per module name in a process-wide registry and formats its lines for the
 * engine's log. Create looks up or adds the entry under a lock, while the write methods take no
 * lock and only read the logger's own fields. When DebugOut is false, all three write methods
 * return without output.
 */
#include "game/core/Logger.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <typeinfo>

#include "engine/scene/Log.h"

namespace {

// Hours and minutes of the local clock, as the log lines show them.
std::string LocalTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, so threads logging at once do not share a buffer
    // as they would with localtime.
    localtime_r(&now, &local);
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

std::string KindOf(const std::exception& exception) {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. std::exception
    // is polymorphic, so typeid sees the thrown object's real class even through the base
    // reference.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(exception).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(exception).name());
}

}  // namespace

std::map<std::string, Logger*, std::less<>>& Logger::Loggers() {
    // Loggers live as long as the process: lines may be written from worker threads at exit.
    static auto* loggers = new std::map<std::string, Logger*, std::less<>>();
    return *loggers;
}

std::mutex& Logger::LoggersLock() {
    static auto* lock = new std::mutex();
    return *lock;
}

Logger& Logger::Create(std::string_view module, std::string_view color) {
    std::lock_guard lock(LoggersLock());
    auto& loggers = Loggers();
    // An existing module keeps its first colour. The map's transparent comparison lets the
    // string_view be looked up without building a string.
    if (auto it = loggers.find(module); it != loggers.end()) return *it->second;
    auto* logger = new Logger(module, color);
    loggers.emplace(std::string(module), logger);
    return *logger;
}

// These run during static initialisation; the registry and its lock are function-local statics, so
// they are built on first use, whichever source file calls Create first.
Logger& Logger::Sys = Logger::Create("SYS", "#000000ff");
Logger& Logger::Res = Logger::Create("RES", "#008000ff");
Logger& Logger::Net = Logger::Create("NET", "#add8e6ff");
Logger& Logger::UI = Logger::Create("UI", "#008080ff");

void Logger::Log(std::string_view message) const {
    if (!DebugOut) return;
    engine::Log::Info(
        fmt::format("{} |{}|<color={}>{}|    {}</color>", LocalTimeText(), "INFO", color, module, message));
}

void Logger::LogWarning(std::string_view message) const {
    if (!DebugOut) return;
    engine::Log::Warning(
        fmt::format("{} |{}|<color=yellow>{}|    {}</color>", LocalTimeText(), "WARNING", module, message));
}

void Logger::LogException(const std::exception& exception) const {
    if (!DebugOut) return;
    engine::Log::Error(fmt::format("{}: {}", KindOf(exception), exception.what()));
}
