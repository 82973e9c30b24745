#pragma once
// A Lua environment: one Lua state with the safe libraries, the binding to the described classes
// and patch registration, guarded by a lock that every call into Lua holds.
//
// What scripts find in it:
//   Classes.Name                 a described class open to scripts: static fields and methods,
//                                and instance methods called as Classes.Name.Method(obj, ...)
//   obj.field, obj:Method(...)   members of an object or record, private ones included; a method's
//                                out-parameters come back as further results
//   hotfix(class, name, fn)      fills every overload slot of `name` in `class` with fn (nil
//   hotfix(class, {name = fn})   empties them); engine::reflect::kConstructorName is the constructor
//   routine(fn, ...)             a routine for a patched routine method: fn runs as a coroutine,
//                                coroutine.yield() waits a frame, coroutine.yield(s) s seconds
//   require(name)                asks the environment's searchers only
// There is no io library, no dofile or loadfile, and load takes source text only.
#include <memory>
#include <span>
#include <string_view>

#include "engine/reflect/Value.h"
#include "engine/script/BindingConfig.h"
#include "engine/script/LuaLoader.h"
#include "engine/script/LuaTable.h"

namespace engine::script {

namespace detail {
struct LuaState;
}

class LuaEnv {
public:
    explicit LuaEnv(BindingConfig config = {});
    // Functions and tables taken from the environment stay usable after it is dropped.
    ~LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    LuaEnv& operator=(const LuaEnv&) = delete;

    // Compiles `code` as source text and runs it; `args` are the chunk's `...`. With `env`, the
    // chunk's globals are that table. Returns the chunk's results; throws LuaError.
    reflect::ValueList DoString(std::string_view code, std::string_view chunkName, const LuaTable* env = nullptr,
                                std::span<const reflect::Value> args = {});

    LuaTable Globals();
    // A fresh table whose reads of missing names fall through to the globals; writes stay in it.
    LuaTable NewEnvTable();

    // Searchers are asked in the order added.
    void AddSearcher(LuaSearcher searcher);

    // The periodic tick: lets go of what Lua held for C++ holders that are gone and of objects that
    // were destroyed, and runs a step of garbage collection.
    void Tick();

    const BindingConfig& Config() const;

private:
    std::shared_ptr<detail::LuaState> state_;
};

}  // namespace engine::script
