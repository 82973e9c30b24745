#pragma once
// The one Lua environment that all view scripts share, made on first use and kept for the process;
// its loader serves `require` from the signed files "Lua_1/<name>.lua" (the writable copy first).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/LuaEnv.h"

class ViewScriptEnv {
public:
    static engine::script::LuaEnv& Instance();
    // The plain loader: the bytes of the module's file, empty when it cannot be read.
    static std::vector<uint8_t> MyLuaLoader(std::string& filename);
    // The same as MyLuaLoader; not registered.
    static std::vector<uint8_t> MyLuaLoaderEditor(std::string& filename);

private:
    static inline std::unique_ptr<engine::script::LuaEnv> env;
};
