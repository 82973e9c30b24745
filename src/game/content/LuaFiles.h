#pragma once
// Where the Lua modules are: the writable folder's copy first ("file://" + files folder + "/Lua_1/"
// + m + ".lua"), else the packaged one, read with the engine's blocking local reads.
#include <cstdint>
#include <string>
#include <vector>

class LuaFiles {
public:
    static std::string GetLuaFilePath(const std::string& path);
    static bool IsFileExists(const std::string& address);
    static bool IsLuaFileExists(const std::string& path);
    // Empty when the address cannot be read.
    static std::vector<uint8_t> ReadAllBytes(const std::string& address);
};
