#pragma once
// An error raised by Lua code, with the Lua stack trace kept apart from the message so that a
// caller can log both and a patched method can surface the message alone.
#include <string>

#include "engine/script/Hotfix.h"

namespace engine::script {

class LuaError : public ScriptError {
public:
    LuaError(const std::string& message, std::string trace) : ScriptError(message), trace_(std::move(trace)) {}
    const std::string& Trace() const { return trace_; }

private:
    std::string trace_;
};

}  // namespace engine::script
