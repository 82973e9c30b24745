#pragma once
// The inside of a Lua environment, shared by the environment and by the tables and functions taken
// from it. Only the script floor's own sources include this header: it brings in Lua.
#include <lua.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/script/BindingConfig.h"
#include "engine/script/LuaLoader.h"

namespace engine::script::detail {

struct LuaState : std::enable_shared_from_this<LuaState> {
    lua_State* L = nullptr;
    std::recursive_mutex mutex;  // held for every call into Lua
    BindingConfig config;
    std::vector<LuaSearcher> searchers;

    // References whose C++ holders are gone; the periodic tick releases them, so that a holder can
    // let go from any thread and from inside a finalizer without touching Lua.
    std::mutex releaseMutex;
    std::vector<int> pendingRelease;

    explicit LuaState(BindingConfig config);
    ~LuaState();
    void ReleasePending();
    bool Sees(const reflect::ClassInfo& cls);

    static LuaState& Of(lua_State* L) { return **static_cast<LuaState**>(lua_getextraspace(L)); }

private:
    std::unordered_map<const reflect::ClassInfo*, bool> seen_;
};

// A Lua value kept in the registry while a C++ holder needs it.
struct LuaRef {
    std::shared_ptr<LuaState> state;
    int ref = LUA_NOREF;
    LuaRef(std::shared_ptr<LuaState> s, int r) : state(std::move(s)), ref(r) {}
    ~LuaRef();
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;
    void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, ref); }
};

// Pops the value on top of the stack into a reference.
std::shared_ptr<LuaRef> MakeRef(lua_State* L);

// The callable made from a Lua function: takes the lock, converts, calls protected.
struct LuaFunctionCall {
    std::shared_ptr<LuaRef> fn;
    reflect::ValueList operator()(std::span<const reflect::Value> args) const;
};

// Restores the stack's top when a C++ scope leaves, however it leaves.
class StackGuard {
public:
    explicit StackGuard(lua_State* L) : L_(L), top_(lua_gettop(L)) {}
    ~StackGuard() { lua_settop(L_, top_); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* L_;
    int top_;
};

// The userdata that scripts hold. Their metatables are locked: a script cannot reach __gc.
struct ObjectBox {
    Ref<Object> ref;
};
struct RecordBox {
    reflect::Boxed boxed;  // empty once a record lent for one call is gone
};
struct ClassBox {
    const reflect::ClassInfo* cls;
};
struct FunctionBox {
    std::shared_ptr<reflect::Function> fn;
};
inline constexpr const char* kObjectMeta = "engine.object";
inline constexpr const char* kRecordMeta = "engine.record";
inline constexpr const char* kClassMeta = "engine.class";
inline constexpr const char* kFunctionMeta = "engine.function";
inline constexpr const char* kObjectCache = "engine.objects";  // Object* -> its box, weak values
inline constexpr const char* kLentRecords = "engine.lent";     // boxes of records lent to a call

// Value <-> Lua.
void PushValue(lua_State* L, const reflect::Value& value);
reflect::Value ToValue(lua_State* L, int index);
// Calls the function below the top `nargs` values, protected, with a traceback handler; returns
// its results (left on the stack for the caller's StackGuard) or throws LuaError.
reflect::ValueList CallProtected(lua_State* L, int nargs);

// A record that nothing owns (a patched record method's `self`) is lent for one call: the boxes
// made for such records while the scope lives are cut off when it ends, so a script that kept one
// gets an error instead of a dangling pointer. Open it before pushing the call's arguments.
class LentScope {
public:
    explicit LentScope(lua_State* L);
    ~LentScope();
    LentScope(const LentScope&) = delete;
    LentScope& operator=(const LentScope&) = delete;

private:
    lua_State* L_;
    lua_Unsigned mark_ = 0;
};

// The binding: metatables of objects, records, classes and functions; Classes; hotfix; routine.
void InstallBinding(lua_State* L);
// The safe libraries, the searcher over the environment's searchers, print into the log.
void InstallLibraries(lua_State* L);

// The C function that calls a boxed C++ Function (its one upvalue).
int CallBoxedFunction(lua_State* L);

// Turns a C++ exception escaping a C function into a Lua error carrying its message. Lua's own
// errors pass through untouched: they are not std::exceptions.
template <lua_CFunction F>
int Guarded(lua_State* L) {
    std::string message;
    try {
        return F(L);
    } catch (const std::exception& e) {
        message = e.what();
    }
    lua_pushlstring(L, message.data(), message.size());
    return lua_error(L);
}

}  // namespace engine::script::detail
