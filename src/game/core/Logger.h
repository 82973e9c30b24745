#pragma once
// A module logger: time-stamped, coloured lines for one program area, written to the engine's log.
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

class Logger {
public:
    // The registered logger of `module`, or a new one registered under it; `color` only counts for
    // a new logger.
    static Logger& Create(std::string_view module, std::string_view color);

    // "HH:mm |INFO|<color=#rrggbbaa>MODULE|    message</color>" at information level.
    void Log(std::string_view message) const;
    // "HH:mm |WARNING|<color=yellow>MODULE|    message</color>" at warning level.
    void LogWarning(std::string_view message) const;
    // The exception's kind and message at error level.
    void LogException(const std::exception& exception) const;

    const std::string& Module() const { return module; }
    const std::string& Color() const { return color; }

    static Logger& Sys;
    static Logger& Res;
    static Logger& Net;
    static Logger& UI;

private:
    Logger(std::string_view module, std::string_view color) : module(module), color(color) {}

    bool DebugOut = true;
    std::string module;
    std::string color;

    static std::map<std::string, Logger*, std::less<>>& Loggers();
    static std::mutex& LoggersLock();
};
