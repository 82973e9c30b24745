// The standard libraries that scripts get, and how `require` finds modules. Only code that passed
// the environment's searchers runs: no file or C-library searchers, no dofile or loadfile, no io,
// no precompiled chunks; os keeps only its clock and date functions.
#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/script/Hotfix.h"
#include "engine/script/LuaState.h"

namespace engine::script::detail {
namespace {

int Searcher(lua_State* L) {
    std::string name = luaL_checkstring(L, 1);
    // A copy: a module may add searchers while it is being found.
    std::vector<LuaSearcher> searchers = LuaState::Of(L).searchers;
    for (const auto& searcher : searchers) {
        std::optional<LuaModule> module = searcher(name);
        if (!module) continue;
        std::string chunkName = "@" + module->fileName;
        if (luaL_loadbufferx(L, module->code.data(), module->code.size(), chunkName.c_str(), "t") != LUA_OK)
            throw ScriptError(lua_tostring(L, -1));
        lua_pushlstring(L, module->fileName.data(), module->fileName.size());
        return 2;
    }
    lua_pushfstring(L, "\n\tno module '%s' among the environment's loaders", name.c_str());
    return 1;
}

int Print(lua_State* L) {
    int n = lua_gettop(L);
    std::string line;
    for (int i = 1; i <= n; ++i) {
        size_t len = 0;
        const char* s = luaL_tolstring(L, i, &len);
        if (i > 1) line += '\t';
        line.append(s, len);
        lua_pop(L, 1);
    }
    Log::Info(line);
    return 0;
}

// load() compiles source text only, whatever mode the caller asks for.
constexpr const char* kTextOnlyLoad = R"(
local rawload = load
load = function(chunk, name, mode, ...)
    return rawload(chunk, name, "t", ...)
end
)";

void Open(lua_State* L, const char* name, lua_CFunction open) {
    luaL_requiref(L, name, open, 1);
    lua_pop(L, 1);
}

void Remove(lua_State* L, const char* table, std::initializer_list<const char*> names) {
    if (table)
        lua_getglobal(L, table);
    else
        lua_pushglobaltable(L);
    for (const char* n : names) {
        lua_pushnil(L);
        lua_setfield(L, -2, n);
    }
    lua_pop(L, 1);
}

}  // namespace

void InstallLibraries(lua_State* L) {
    Open(L, LUA_GNAME, luaopen_base);
    Open(L, LUA_LOADLIBNAME, luaopen_package);
    Open(L, LUA_COLIBNAME, luaopen_coroutine);
    Open(L, LUA_TABLIBNAME, luaopen_table);
    Open(L, LUA_STRLIBNAME, luaopen_string);
    Open(L, LUA_MATHLIBNAME, luaopen_math);
    Open(L, LUA_UTF8LIBNAME, luaopen_utf8);
    Open(L, LUA_OSLIBNAME, luaopen_os);

    Remove(L, nullptr, {"dofile", "loadfile"});
    Remove(L, LUA_LOADLIBNAME, {"loadlib", "searchpath", "path", "cpath"});
    Remove(L, LUA_OSLIBNAME, {"execute", "exit", "getenv", "remove", "rename", "setlocale", "tmpname"});

    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_createtable(L, 1, 0);
    lua_pushcfunction(L, Guarded<Searcher>);
    lua_rawseti(L, -2, 1);
    lua_setfield(L, -2, "searchers");
    lua_pop(L, 1);

    lua_pushcfunction(L, Guarded<Print>);
    lua_setglobal(L, "print");

    if (luaL_loadbufferx(L, kTextOnlyLoad, std::strlen(kTextOnlyLoad), "=load", "t") != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK)
        throw std::logic_error(lua_tostring(L, -1));
}

}  // namespace engine::script::detail
