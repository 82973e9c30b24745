/*
 * Runs Lua chunks, calls script functions from C++ and reads or writes Lua tables. Work on the Lua
 * stack is done under the state's mutex. Tables and functions held by C++ share a LuaRef, which in
 * turn shares the state, so the state stays open until the last of them is gone, even after its
 * LuaEnv. A dropped reference is merely queued; Tick has to be called regularly to release it.
 */
#include "engine/script/LuaEnv.h"

#include "engine/script/LuaError.h"
#include "engine/script/LuaState.h"

namespace engine::script {
namespace detail {

LuaState::LuaState(BindingConfig c) : config(std::move(c)) {
    L = luaL_newstate();
    if (!L) throw std::runtime_error("cannot create a Lua state");
    *static_cast<LuaState**>(lua_getextraspace(L)) = this;
    // Libraries come first, because InstallBinding runs a chunk that uses them.
    InstallLibraries(L);
    InstallBinding(L);
}

LuaState::~LuaState() {
    lua_close(L);
}

void LuaState::ReleasePending() {
    std::vector<int> refs;
    {
        // The queue is swapped out so that releaseMutex isn't held during Lua work. The caller
        // must hold the state's mutex, since luaL_unref changes the registry.
        std::lock_guard lock(releaseMutex);
        refs.swap(pendingRelease);
    }
    for (int r : refs) luaL_unref(L, LUA_REGISTRYINDEX, r);
}

// The first answer for a class is kept for the life of the state, so the configuration isn't
// searched on each member access.
bool LuaState::Sees(const reflect::ClassInfo& cls) {
    auto it = seen_.find(&cls);
    if (it == seen_.end()) it = seen_.emplace(&cls, config.Sees(cls)).first;
    return it->second;
}

// Touches just the queue, so a reference can be dropped without waiting for a running script. The
// lock ends before the members are destroyed, which matters because losing `state` may close the
// Lua state along with this mutex.
LuaRef::~LuaRef() {
    std::lock_guard lock(state->releaseMutex);
    state->pendingRelease.push_back(ref);
}

// Pops the value on top of the stack and keeps it in the registry. The state must already be owned
// by a shared_ptr, so this can't be used while LuaState is being constructed.
std::shared_ptr<LuaRef> MakeRef(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return std::make_shared<LuaRef>(s.shared_from_this(), ref);
}

reflect::ValueList LuaFunctionCall::operator()(std::span<const reflect::Value> args) const {
    LuaState& s = *fn->state;
    std::lock_guard lock(s.mutex);
    lua_State* L = s.L;
    StackGuard guard(L);
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 8)) throw ScriptError("Lua stack overflow");
    LentScope lent(L);
    fn->Push(L);
    for (const auto& a : args) PushValue(L, a);
    return CallProtected(L, static_cast<int>(args.size()));
}

}  // namespace detail

LuaEnv::LuaEnv(BindingConfig config) : state_(std::make_shared<detail::LuaState>(std::move(config))) {}

LuaEnv::~LuaEnv() = default;

reflect::ValueList LuaEnv::DoString(std::string_view code, std::string_view chunkName, const LuaTable* env,
                                    std::span<const reflect::Value> args) {
    std::lock_guard lock(state_->mutex);
    lua_State* L = state_->L;
    detail::StackGuard guard(L);
    if (!lua_checkstack(L, static_cast<int>(args.size()) + 8)) throw ScriptError("Lua stack overflow");
    std::string name(chunkName);
    if (luaL_loadbufferx(L, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
        std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "cannot load chunk";
        throw LuaError(message, "");
    }
    if (env) {
        // A reference is a registry index of one state; in another state the same number would
        // name a different value.
        if (!env->Ref_() || env->Ref_()->state != state_) throw ScriptError("environment table of another Lua state");
        env->Ref_()->Push(L);
        // A loaded main chunk has exactly one upvalue: its globals.
        lua_setupvalue(L, -2, 1);
    }
    detail::LentScope lent(L);
    for (const auto& a : args) detail::PushValue(L, a);
    return detail::CallProtected(L, static_cast<int>(args.size()));
}

LuaTable LuaEnv::Globals() {
    std::lock_guard lock(state_->mutex);
    lua_State* L = state_->L;
    lua_pushglobaltable(L);
    return LuaTable(detail::MakeRef(L));
}

// Reads of missing names fall through to the globals, while writes stay local: a chunk run with
// this table that sets x = 1 leaves the global x alone.
LuaTable LuaEnv::NewEnvTable() {
    std::lock_guard lock(state_->mutex);
    lua_State* L = state_->L;
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushglobaltable(L);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    return LuaTable(detail::MakeRef(L));
}

void LuaEnv::AddSearcher(LuaSearcher searcher) {
    std::lock_guard lock(state_->mutex);
    state_->searchers.push_back(std::move(searcher));
}

void LuaEnv::Tick() {
    std::lock_guard lock(state_->mutex);
    state_->ReleasePending();
    lua_State* L = state_->L;
    // Forget cached boxes of destroyed objects, so the collector can free them once unused.
    lua_getfield(L, LUA_REGISTRYINDEX, detail::kObjectCache);
    std::vector<void*> dead;
    lua_pushnil(L);
    while (lua_next(L, -2)) {
        auto* box = static_cast<detail::ObjectBox*>(lua_touserdata(L, -1));
        // Removing the entry doesn't touch a box that a script still holds; using that box raises
        // NullRef in TryTarget.
        if (!box || !box->ref.Get()) dead.push_back(lua_touserdata(L, -2));
        lua_pop(L, 1);
    }
    for (void* key : dead) {
        lua_pushnil(L);
        // The keys are bare addresses used only to find the entry; the destroyed object isn't
        // accessed through them.
        lua_rawsetp(L, -2, key);
    }
    lua_pop(L, 1);
    // One basic collection step per tick spreads the collector's work.
    lua_gc(L, LUA_GCSTEP, 0);
}

const BindingConfig& LuaEnv::Config() const {
    return state_->config;
}

reflect::Value LuaTable::Get(std::string_view key) const {
    if (!ref_) throw NullRef("use of a disposed Lua table");
    detail::LuaState& s = *ref_->state;
    std::lock_guard lock(s.mutex);
    lua_State* L = s.L;
    detail::StackGuard guard(L);
    ref_->Push(L);
    lua_pushlstring(L, key.data(), key.size());
    // Raw access skips __index, so on a table from NewEnvTable this finds its own entries, not the
    // globals that chunks see through it.
    lua_rawget(L, -2);
    return detail::ToValue(L, -1);
}

void LuaTable::Set(std::string_view key, const reflect::Value& value) const {
    if (!ref_) throw NullRef("use of a disposed Lua table");
    detail::LuaState& s = *ref_->state;
    std::lock_guard lock(s.mutex);
    lua_State* L = s.L;
    detail::StackGuard guard(L);
    ref_->Push(L);
    lua_pushlstring(L, key.data(), key.size());
    detail::PushValue(L, value);
    // Raw as well: __newindex isn't called.
    lua_rawset(L, -3);
}

}  // namespace engine::script
