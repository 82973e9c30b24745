#include "game/content/LuaFiles.h"

#include "engine/net/WebRequest.h"
#include "engine/storage/Profile.h"

std::string LuaFiles::GetLuaFilePath(const std::string& path) {
    std::string writable = "file://" + engine::Profile::FilesFolder().string() + "/Lua_1/" + path + ".lua";
    if (IsFileExists(writable)) return writable;
    return engine::WebRequest::PackageAssetsAddress() + "Lua_1/" + path + ".lua";
}

bool LuaFiles::IsFileExists(const std::string& address) {
    std::string bytes, error;
    return engine::WebRequest::ReadLocal(address, bytes, &error) && error.empty();
}

bool LuaFiles::IsLuaFileExists(const std::string& path) {
    return IsFileExists(GetLuaFilePath(path));
}

std::vector<uint8_t> LuaFiles::ReadAllBytes(const std::string& address) {
    std::string bytes;
    if (!engine::WebRequest::ReadLocal(address, bytes)) return {};
    return {bytes.begin(), bytes.end()};
}
