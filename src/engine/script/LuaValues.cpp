// Conversion between Values and Lua values, and protected calls into Lua.
#include <new>

#include "engine/script/LuaError.h"
#include "engine/script/LuaState.h"

namespace engine::script::detail {
namespace {

// Tables nest at most this deep when they cross to C++; a table that holds itself would not end.
constexpr int kMaxTableDepth = 32;

// Gives one object one box while that box lives, so scripts can compare objects with == and use
// them as table keys. The cache's values are weak and do not keep a box alive; an empty or dead
// reference becomes nil.
void PushObject(lua_State* L, const Ref<Object>& ref) {
    Object* o = ref.Get();
    if (!o) {
        lua_pushnil(L);
        return;
    }
    lua_getfield(L, LUA_REGISTRYINDEX, kObjectCache);
    if (lua_rawgetp(L, -1, o) == LUA_TUSERDATA) {
        // The address may belong to a destroyed object's successor: reuse only a live box of o.
        if (static_cast<ObjectBox*>(lua_touserdata(L, -1))->ref.Get() == o) {
            lua_remove(L, -2);
            return;
        }
    }
    lua_pop(L, 1);
    new (lua_newuserdatauv(L, sizeof(ObjectBox), 0)) ObjectBox{ref};
    luaL_setmetatable(L, kObjectMeta);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, -3, o);
    lua_remove(L, -2);
}

void PushRecord(lua_State* L, const reflect::Boxed& boxed) {
    if (!boxed.ptr || !boxed.cls) {
        lua_pushnil(L);
        return;
    }
    new (lua_newuserdatauv(L, sizeof(RecordBox), 0)) RecordBox{boxed};
    luaL_setmetatable(L, kRecordMeta);
    // A record that nothing owns was lent for one call: remember its box to cut it off afterwards.
    if (boxed.ptr.use_count() == 0) {
        lua_getfield(L, LUA_REGISTRYINDEX, kLentRecords);
        lua_pushvalue(L, -2);
        // With two boxes already listed the new one lands at index 3. Entries stay gapless because
        // LentScope counts and clears them by the list's length.
        lua_rawseti(L, -2, static_cast<lua_Integer>(lua_rawlen(L, -2)) + 1);
        lua_pop(L, 1);
    }
}

void PushFunction(lua_State* L, const std::shared_ptr<reflect::Function>& fn) {
    if (!fn || !*fn) {
        lua_pushnil(L);
        return;
    }
    // A Lua function of this state that went through C++ comes back as itself.
    if (auto* call = fn->target<LuaFunctionCall>(); call && call->fn->state.get() == &LuaState::Of(L)) {
        call->fn->Push(L);
        return;
    }
    // Another state's Lua function is boxed like a C++ one, since its registry reference means
    // nothing here. The box becomes the closure's upvalue, where CallBoxedFunction and
    // FunctionToValue look for it.
    new (lua_newuserdatauv(L, sizeof(FunctionBox), 0)) FunctionBox{fn};
    luaL_setmetatable(L, kFunctionMeta);
    lua_pushcclosure(L, Guarded<CallBoxedFunction>, 1);
}

// Element 0 becomes index 1. An empty Value is stored as nil and leaves a hole, so a list that
// holds one may come back shorter.
void PushList(lua_State* L, const reflect::ValueList& list) {
    // Each nested list keeps its table on the stack while its elements are pushed, so room has to
    // be asked for at every level.
    if (!lua_checkstack(L, 4)) throw reflect::ConversionError("list nested too deeply");
    lua_createtable(L, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
        PushValue(L, list[i]);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
}

reflect::Value ToValueAt(lua_State* L, int index, int depth);

// Only the sequence part crosses: {10, 20, x = 5} becomes the list 10, 20 and x is dropped. Reads
// are raw, so no metamethod runs. The outermost table is depth 0, so depth 32 still converts and
// depth 33 throws.
reflect::Value TableToList(lua_State* L, int index, int depth) {
    if (depth > kMaxTableDepth) throw reflect::ConversionError("table nested too deeply");
    if (!lua_checkstack(L, 4)) throw reflect::ConversionError("table nested too deeply");
    index = lua_absindex(L, index);
    reflect::ValueList list;
    lua_Unsigned n = lua_rawlen(L, index);
    list.reserve(n);
    for (lua_Unsigned i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, static_cast<lua_Integer>(i));
        list.push_back(ToValueAt(L, -1, depth + 1));
        lua_pop(L, 1);
    }
    return reflect::Value(std::move(list));
}

reflect::Value FunctionToValue(lua_State* L, int index) {
    // Unwraps a closure made by PushFunction, so a C++ function that passed through Lua comes back
    // as the original function and not as a wrapper around a wrapper.
    if (lua_tocfunction(L, index) == Guarded<CallBoxedFunction>) {
        lua_getupvalue(L, index, 1);
        auto* box = static_cast<FunctionBox*>(lua_touserdata(L, -1));
        lua_pop(L, 1);
        if (box && box->fn) return reflect::Value(*box->fn);
    }
    // MakeRef pops what it stores, so it gets a copy and the caller's stack stays as it was.
    lua_pushvalue(L, index);
    return reflect::Value(reflect::Function(LuaFunctionCall{MakeRef(L)}));
}

reflect::Value ToValueAt(lua_State* L, int index, int depth) {
    // Switching on the exact type keeps Lua's coercions out: the string "10" stays text, and 3
    // crosses as Int while 3.0 crosses as Number.
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
            return {};
        case LUA_TBOOLEAN:
            return reflect::Value(static_cast<bool>(lua_toboolean(L, index)));
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) return reflect::Value(static_cast<int64_t>(lua_tointeger(L, index)));
            return reflect::Value(static_cast<double>(lua_tonumber(L, index)));
        case LUA_TSTRING: {
            size_t len = 0;
            const char* s = lua_tolstring(L, index, &len);
            return reflect::Value(std::string(s, len));
        }
        case LUA_TTABLE:
            return TableToList(L, index, depth);
        case LUA_TFUNCTION:
            return FunctionToValue(L, index);
        case LUA_TUSERDATA:
            if (auto* o = static_cast<ObjectBox*>(luaL_testudata(L, index, kObjectMeta))) return reflect::Value(o->ref);
            if (auto* r = static_cast<RecordBox*>(luaL_testudata(L, index, kRecordMeta))) {
                if (!r->boxed.ptr) throw NullRef("use of a record that was lent for an earlier call");
                return reflect::Value(r->boxed);
            }
            if (luaL_testudata(L, index, kClassMeta))
                throw reflect::ConversionError("a class does not cross as a value");
            break;
        default:
            break;
    }
    throw reflect::ConversionError(std::string("a Lua ") + luaL_typename(L, index) + " does not cross as a value");
}

// The message handler of every protected call: the message and the stack trace, apart.
int MessageHandler(lua_State* L) {
    // A number counts as a string here, so error(42) keeps its value and CallProtected later reads
    // it as "42".
    if (!lua_isstring(L, 1)) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
            lua_replace(L, 1);
        } else {
            lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
            lua_replace(L, 1);
        }
    }
    lua_settop(L, 1);
    lua_createtable(L, 2, 0);
    lua_pushvalue(L, 1);
    lua_rawseti(L, -2, 1);
    // The handler runs before the stack unwinds, which is the only time the trace can be taken;
    // level 1 leaves the handler itself out.
    luaL_traceback(L, L, nullptr, 1);
    lua_rawseti(L, -2, 2);
    return 1;
}

}  // namespace

// Pushes exactly one value whatever the kind, which callers rely on when they count arguments and
// results.
void PushValue(lua_State* L, const reflect::Value& v) {
    using K = reflect::Value::Kind;
    switch (v.GetKind()) {
        case K::None:
            lua_pushnil(L);
            return;
        case K::Bool:
            lua_pushboolean(L, v.AsBool());
            return;
        case K::Int:
            lua_pushinteger(L, static_cast<lua_Integer>(v.AsInt()));
            return;
        case K::Number:
            lua_pushnumber(L, static_cast<lua_Number>(v.AsNumber()));
            return;
        case K::Text:
            lua_pushlstring(L, v.AsText().data(), v.AsText().size());
            return;
        case K::Object:
            PushObject(L, v.AsObject());
            return;
        case K::Boxed:
            PushRecord(L, v.AsBoxed());
            return;
        case K::List:
            PushList(L, v.AsList());
            return;
        case K::Function:
            PushFunction(L, v.FunctionPtr());
            return;
    }
    lua_pushnil(L);
}

reflect::Value ToValue(lua_State* L, int index) {
    return ToValueAt(L, index, 0);
}

reflect::ValueList CallProtected(lua_State* L, int nargs) {
    // With the top at 5 and two arguments, the function sits at 3. The handler takes slot 3 and
    // moves the function to 4, so results start at 4, which is funcIndex + 1.
    int funcIndex = lua_gettop(L) - nargs;
    lua_pushcfunction(L, MessageHandler);
    lua_insert(L, funcIndex);
    if (lua_pcall(L, nargs, LUA_MULTRET, funcIndex) != LUA_OK) {
        std::string message, trace;
        // The handler's table holds message and trace. An error that bypasses the handler, such as
        // running out of memory, arrives as a plain string and has no trace.
        if (lua_type(L, -1) == LUA_TTABLE) {
            lua_rawgeti(L, -1, 1);
            if (const char* m = lua_tostring(L, -1)) message = m;
            lua_rawgeti(L, -2, 2);
            if (const char* t = lua_tostring(L, -1)) trace = t;
        } else if (const char* m = lua_tostring(L, -1)) {
            message = m;
        }
        throw LuaError(message, trace);
    }
    reflect::ValueList results;
    for (int i = funcIndex + 1; i <= lua_gettop(L); ++i) results.push_back(ToValue(L, i));
    return results;
}

// Notes how many boxes are already lent, so that nested scopes cut off only their own: with a mark
// of 2 and five boxes listed, the destructor clears 5, 4 and 3.
LentScope::LentScope(lua_State* L) : L_(L) {
    lua_getfield(L, LUA_REGISTRYINDEX, kLentRecords);
    mark_ = lua_rawlen(L, -1);
    lua_pop(L, 1);
}

LentScope::~LentScope() {
    lua_getfield(L_, LUA_REGISTRYINDEX, kLentRecords);
    for (lua_Unsigned i = lua_rawlen(L_, -1); i > mark_; --i) {
        lua_rawgeti(L_, -1, static_cast<lua_Integer>(i));
        // Scripts may still hold the userdata; emptying it makes ToValueAt throw NullRef on later
        // use.
        if (auto* box = static_cast<RecordBox*>(lua_touserdata(L_, -1))) box->boxed = {};
        lua_pop(L_, 1);
        lua_pushnil(L_);
        lua_rawseti(L_, -2, static_cast<lua_Integer>(i));
    }
    lua_pop(L_, 1);
}

// Installed through Guarded, so a C++ exception from a conversion or from the function itself
// reaches the script as a Lua error.
int CallBoxedFunction(lua_State* L) {
    auto* box = static_cast<FunctionBox*>(lua_touserdata(L, lua_upvalueindex(1)));
    int n = lua_gettop(L);
    reflect::ValueList args;
    args.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) args.push_back(ToValue(L, i));
    reflect::ValueList results = (*box->fn)(args);
    if (!lua_checkstack(L, static_cast<int>(results.size()) + 2)) throw ScriptError("too many results");
    for (const auto& r : results) PushValue(L, r);
    return static_cast<int>(results.size());
}

}  // namespace engine::script::detail
