// What scripts see of the described classes: objects and records as userdata whose members are
// found through their ClassInfo, classes by name in `Classes`, and patch registration.
#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include "engine/script/LuaError.h"
#include "engine/script/LuaState.h"

namespace engine::script::detail {
namespace {

// Overload indexes that registration fills: "__Hotfix0_Name" to "__Hotfix99_Name".
constexpr int kMaxOverloads = 100;

// The most derived class of a script's object or record, and the pointer to it.
struct Target {
    // Address of the object as its class `cls`, without its type; it has to pass through
    // cls->Upcast before code of a base class can use it. Null when a static field is reached
    // through a class box.
    void* self = nullptr;
    const reflect::ClassInfo* cls = nullptr;
};

// Returns nothing only when the value is neither kind of box. A box whose object or record is gone
// throws instead, so callers can't mistake a dead object for an ordinary argument.
std::optional<Target> TryTarget(lua_State* L, int index) {
    if (auto* o = static_cast<ObjectBox*>(luaL_testudata(L, index, kObjectMeta))) {
        Object* obj = o->ref.Get();
        if (!obj) throw NullRef("use of a destroyed or missing object");
        const reflect::ClassInfo* cls = obj->GetClass();
        if (!cls || !cls->fromObject) throw ScriptError("object of a class that is not described");
        // Scripts work on the object's actual class, not on the type it was handed over as, so the
        // members of a derived class are found even if C++ passed a base reference.
        return Target{cls->fromObject(obj), cls};
    }
    if (auto* r = static_cast<RecordBox*>(luaL_testudata(L, index, kRecordMeta))) {
        if (!r->boxed.ptr) throw NullRef("use of a record that was lent for an earlier call");
        return Target{r->boxed.ptr.get(), r->boxed.cls};
    }
    return std::nullopt;
}

Target CheckTarget(lua_State* L, int index) {
    auto t = TryTarget(L, index);
    if (!t) throw ScriptError("expected an object or a record");
    return *t;
}

// Takes a class box or a class name. A name is looked up in the registry without asking whether
// scripts see the class, so the caller has to check what it is about to allow; Hotfix does so with
// MayPatch.
const reflect::ClassInfo* CheckClass(lua_State* L, int index) {
    if (auto* c = static_cast<ClassBox*>(luaL_testudata(L, index, kClassMeta))) return c->cls;
    if (lua_type(L, index) == LUA_TSTRING) {
        if (auto* cls = reflect::Registry::Find(lua_tostring(L, index))) return cls;
        throw ScriptError(fmt::format("no class named '{}'", lua_tostring(L, index)));
    }
    throw ScriptError("expected a class");
}

std::string_view CheckKey(lua_State* L, int index) {
    // Tests the exact type because lua_tolstring would also accept a number and turn the stack
    // slot into a string. The returned view points into the Lua string and holds only while that
    // string stays reachable.
    if (lua_type(L, index) != LUA_TSTRING) throw ScriptError("members are named by text");
    size_t len = 0;
    const char* s = lua_tolstring(L, index, &len);
    return {s, len};
}

std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free; on failure
    // the pointer is null, which free accepts, and the mangled name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// A member that scripts may use, found from `cls` up through its bases; members declared by a class
// that scripts do not see are not found.
struct Member {
    const reflect::ClassInfo* owner = nullptr;
    const reflect::FieldInfo* field = nullptr;
    bool methods = false;
};

// The nearest class wins, and within one class a field wins over methods of the same name.
// Overloads aren't merged across classes: if a derived class declares Foo(int) and its base Foo(),
// a lookup from the derived class yields the derived owner alone, and CallMethod then sees just
// Foo(int).
Member FindMember(LuaState& s, const reflect::ClassInfo* cls, std::string_view name) {
    for (const reflect::ClassInfo* c = cls; c; c = c->Base()) {
        // A class that scripts don't see is stepped over, not treated as the end, so members of
        // its visible bases are still found.
        if (!s.Sees(*c)) continue;
        for (const auto& f : c->fields)
            if (f.name == name && s.config.SeesField(*c, f)) return {c, &f, false};
        for (const auto& m : c->methods)
            if (m.name == name && s.config.SeesMethod(*c, m)) return {c, nullptr, true};
    }
    return {};
}

// A script function may only become a callback of a type the configuration binds.
void CheckCallback(LuaState& s, lua_State* L, int index, std::type_index type, std::string_view where) {
    if (lua_type(L, index) != LUA_TFUNCTION) return;
    // Function and Value parameters take a script function without being listed; any other type
    // has to be in callbackTypes. Values that aren't functions have already passed above and are
    // left to the conversion.
    if (type == typeid(reflect::Function) || type == typeid(reflect::Value) || s.config.BindsCallback(type)) return;
    throw ScriptError(fmt::format("{}: a script function cannot become a {}", where, TypeName(type)));
}

reflect::Value ReadField(const Member& m, const Target& t) {
    if (!m.field->convertible)
        throw ScriptError(fmt::format("{}.{} does not cross to scripts", m.owner->name, m.field->name));
    // The getter belongs to the class that declares the field, so the pointer is first moved from
    // the object's own class up to that owner. A static field gets null.
    return m.field->get(m.field->isStatic ? nullptr : t.cls->Upcast(t.self, m.owner));
}

void WriteField(LuaState& s, lua_State* L, const Member& m, const Target& t, int valueIndex) {
    CheckCallback(s, L, valueIndex, m.field->type, m.owner->name + "." + m.field->name);
    m.field->set(m.field->isStatic ? nullptr : t.cls->Upcast(t.self, m.owner), ToValue(L, valueIndex));
}

// Runs behind the closure that PushMethod makes: upvalue 1 is the declaring class, upvalue 2 the
// method name. The overload is chosen anew on each call, from the number of arguments alone.
int CallMethod(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    auto* owner = static_cast<const reflect::ClassInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
    std::string_view name = lua_tostring(L, lua_upvalueindex(2));
    int n = lua_gettop(L);

    void* self = nullptr;
    if (n >= 1) {
        // The first argument is tried as an object even for a static method, so passing a
        // destroyed object there raises an error before any overload is chosen.
        if (auto t = TryTarget(L, 1)) self = t->cls->Upcast(t->self, owner);
    }
    std::vector<const reflect::MethodInfo*> candidates;
    for (const auto& m : owner->methods)
        if (m.name == name && s.config.SeesMethod(*owner, m)) candidates.push_back(&m);
    // For obj:Move(1, 2) n is 3 and self is set, so an instance method counts 2 arguments and a
    // static one 3. The value -1 marks an instance method called without an object, which the
    // fallback below refuses too.
    auto passed = [&](const reflect::MethodInfo* m) { return m->isStatic ? n : (self ? n - 1 : -1); };
    const reflect::MethodInfo* chosen = nullptr;
    // The first overload in the class's list with a matching count is taken. Argument types aren't
    // compared, so of two overloads with equal counts the earlier one runs.
    for (auto* m : candidates) {
        if (passed(m) == m->arity) {
            chosen = m;
            break;
        }
    }
    // A single method forgives missing or extra arguments, as Lua calls do.
    if (!chosen && candidates.size() == 1 && passed(candidates[0]) >= 0) chosen = candidates[0];
    if (!chosen) {
        // With a single candidate the fallback above fails only for a count of -1, so a missing
        // object is the one possible cause here.
        if (candidates.size() == 1)
            throw ScriptError(fmt::format("{}.{} needs its object: call it with ':'", owner->name, name));
        throw ScriptError(fmt::format("no overload of {}.{} takes {} arguments", owner->name, name, self ? n - 1 : n));
    }
    if (!chosen->invoke) throw ScriptError(fmt::format("{}.{} cannot be called from scripts", owner->name, name));

    // Stack index of the first real argument: an instance method skips the object at index 1.
    int first = chosen->isStatic ? 1 : 2;
    reflect::ValueList args;
    for (int i = first; i <= n; ++i) {
        size_t at = static_cast<size_t>(i - first);
        // Extra arguments have no parameter type to be checked against, but are still converted
        // and passed on.
        if (at < chosen->params.size()) CheckCallback(s, L, i, chosen->params[at], owner->name + "." + chosen->name);
        args.push_back(ToValue(L, i));
    }
    reflect::ValueList results = chosen->invoke(chosen->isStatic ? nullptr : self, args);
    // A C function has limited stack space by default, so a method with many results needs room
    // reserved before they are pushed.
    if (!lua_checkstack(L, static_cast<int>(results.size()) + 2)) throw ScriptError("too many results");
    for (const auto& r : results) PushValue(L, r);
    return static_cast<int>(results.size());
}

// The class pointer travels as light userdata, which Lua doesn't own or free, so the ClassInfo
// must outlive the closure. Each access makes a new closure; two reads of the same method
// therefore don't compare equal in Lua.
void PushMethod(lua_State* L, const reflect::ClassInfo* owner, std::string_view name) {
    lua_pushlightuserdata(L, const_cast<reflect::ClassInfo*>(owner));
    lua_pushlstring(L, name.data(), name.size());
    lua_pushcclosure(L, Guarded<CallMethod>, 2);
}

int InstanceIndex(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    Target t = CheckTarget(L, 1);
    std::string_view key = CheckKey(L, 2);
    Member m = FindMember(s, t.cls, key);
    if (m.field) {
        PushValue(L, ReadField(m, t));
    } else if (m.methods) {
        PushMethod(L, m.owner, key);
    } else {
        // An unknown or hidden member is an error, not nil, so scripts can't test for a member by
        // reading it.
        throw ScriptError(fmt::format("{} has no member '{}' open to scripts", t.cls->name, key));
    }
    return 1;
}

int InstanceNewIndex(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    Target t = CheckTarget(L, 1);
    std::string_view key = CheckKey(L, 2);
    Member m = FindMember(s, t.cls, key);
    // Methods end up here too: they can't be replaced by assignment, only through hotfix.
    if (!m.field) throw ScriptError(fmt::format("{} has no field '{}' open to scripts", t.cls->name, key));
    WriteField(s, L, m, t, 3);
    return 0;
}

int InstanceToString(lua_State* L) {
    Target t = CheckTarget(L, 1);
    // CheckTarget has already thrown for a destroyed object, so the reference can be followed
    // here.
    if (auto* o = static_cast<ObjectBox*>(luaL_testudata(L, 1, kObjectMeta)))
        lua_pushfstring(L, "%s: %s", t.cls->name.c_str(), o->ref->GetName().c_str());
    else
        lua_pushfstring(L, "%s: %p", t.cls->name.c_str(), t.self);
    return 1;
}

// Lua may call this when just one operand is an object box; the other then tests as null and the
// result is false. Two separate boxes of the same object compare equal.
int ObjectEq(lua_State* L) {
    auto* a = static_cast<ObjectBox*>(luaL_testudata(L, 1, kObjectMeta));
    auto* b = static_cast<ObjectBox*>(luaL_testudata(L, 2, kObjectMeta));
    lua_pushboolean(L, a && b && a->ref.Object_() == b->ref.Object_());
    return 1;
}

// Compares addresses, not contents: two records with the same field values are different unless
// they share storage.
int RecordEq(lua_State* L) {
    auto* a = static_cast<RecordBox*>(luaL_testudata(L, 1, kRecordMeta));
    auto* b = static_cast<RecordBox*>(luaL_testudata(L, 2, kRecordMeta));
    lua_pushboolean(L, a && b && a->boxed.ptr.get() == b->boxed.ptr.get());
    return 1;
}

template <class Box>
int Collect(lua_State* L) {
    // The box was built inside memory that Lua owns, so only its destructor runs here; Lua frees
    // the memory itself.
    static_cast<Box*>(lua_touserdata(L, 1))->~Box();
    return 0;
}

int ClassIndex(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    const reflect::ClassInfo* cls = static_cast<ClassBox*>(lua_touserdata(L, 1))->cls;
    std::string_view key = CheckKey(L, 2);
    Member m = FindMember(s, cls, key);
    if (m.field) {
        if (!m.field->isStatic) throw ScriptError(fmt::format("{}.{} belongs to an object", cls->name, key));
        // There is no object, and none is needed: the field was just checked to be static, so
        // ReadField hands null to the getter.
        PushValue(L, ReadField(m, Target{nullptr, cls}));
    } else if (m.methods) {
        PushMethod(L, m.owner, key);
    } else {
        throw ScriptError(fmt::format("{} has no member '{}' open to scripts", cls->name, key));
    }
    return 1;
}

int ClassNewIndex(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    const reflect::ClassInfo* cls = static_cast<ClassBox*>(lua_touserdata(L, 1))->cls;
    std::string_view key = CheckKey(L, 2);
    Member m = FindMember(s, cls, key);
    if (!m.field || !m.field->isStatic)
        throw ScriptError(fmt::format("{} has no static field '{}' open to scripts", cls->name, key));
    WriteField(s, L, m, Target{nullptr, cls}, 3);
    return 0;
}

int ClassToString(lua_State* L) {
    lua_pushfstring(L, "class %s", static_cast<ClassBox*>(lua_touserdata(L, 1))->cls->name.c_str());
    return 1;
}

// Classes.Name: the class box, made once per name and kept in the table.
int ClassesIndex(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    const reflect::ClassInfo* cls = reflect::Registry::Find(lua_tostring(L, 2));
    // Returning no value reads as nil in the script. Nothing is stored for such a name, so the
    // next access comes back here.
    if (!cls || !s.Sees(*cls)) return 0;
    new (lua_newuserdatauv(L, sizeof(ClassBox), 0)) ClassBox{cls};
    luaL_setmetatable(L, kClassMeta);
    // The stack becomes box, name, box. The raw set takes the upper two, leaving the first box as
    // the result, and stores without metamethods; later reads of the name find the entry and skip
    // this function.
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    lua_rawset(L, 1);
    return 1;
}

// Puts a function into the slot of every overload of the name, or clears those slots when the
// value is nil or absent. With two overloads of CreateObj, one call fills both, and the script
// function has to tell them apart by its arguments.
void Register(lua_State* L, const reflect::ClassInfo* cls, std::string_view name, int valueIndex) {
    int type = lua_type(L, valueIndex);
    if (type != LUA_TFUNCTION && type != LUA_TNIL && type != LUA_TNONE)
        throw ScriptError(fmt::format("hotfix {}.{}: expected a function or nil", cls->name, name));
    std::optional<reflect::Function> fn;
    if (type == LUA_TFUNCTION) {
        // MakeRef pops the value it references, so a copy is pushed first. The original has to
        // stay, because the table walk in Hotfix pops it afterwards.
        lua_pushvalue(L, valueIndex);
        fn = reflect::Function(LuaFunctionCall{MakeRef(L)});
    }
    auto apply = [&](reflect::PatchSlot& slot) {
        if (fn)
            slot.Set(*fn);
        else
            slot.Clear();
    };
    int filled = 0;
    if (name == reflect::kConstructorName && cls->ctorSlot) {
        apply(*cls->ctorSlot);
        ++filled;
    }
    for (const auto& m : cls->methods) {
        if (m.name == name && m.overload < kMaxOverloads && m.slot) {
            apply(*m.slot);
            ++filled;
        }
    }
    // A name that matched no slot is reported, so a misspelt method doesn't pass for an installed
    // patch.
    if (!filled) throw ScriptError(fmt::format("hotfix: {} has no method '{}'", cls->name, name));
}

// hotfix(class, name, fn) or hotfix(class, {name = fn, ...})
int Hotfix(lua_State* L) {
    LuaState& s = LuaState::Of(L);
    const reflect::ClassInfo* cls = CheckClass(L, 1);
    if (!s.config.MayPatch(*cls)) throw ScriptError(fmt::format("hotfix: {} is not patchable", cls->name));
    // Entries take effect one by one during the walk; an error at a later entry leaves the earlier
    // ones in place.
    if (lua_type(L, 2) == LUA_TTABLE) {
        lua_pushnil(L);
        while (lua_next(L, 2)) {
            // This check must precede lua_tostring, which would turn a numeric key into a string
            // in its slot and confuse lua_next.
            if (lua_type(L, -2) != LUA_TSTRING) throw ScriptError("hotfix: method names are texts");
            Register(L, cls, lua_tostring(L, -2), lua_gettop(L));
            // Drops the value and keeps the key, from which lua_next continues.
            lua_pop(L, 1);
        }
    } else {
        Register(L, cls, CheckKey(L, 2), 3);
    }
    return 0;
}

void NewMeta(lua_State* L, const char* name, std::initializer_list<luaL_Reg> fns) {
    // The metatable is stored in the registry under this name, and luaL_testudata compares against
    // that entry to recognise a box; both sides must use the same constant.
    luaL_newmetatable(L, name);
    for (const auto& r : fns) {
        lua_pushcfunction(L, r.func);
        lua_setfield(L, -2, r.name);
    }
    // Hidden from getmetatable: a script that reached __gc could free a box twice.
    lua_pushstring(L, name);
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);
}

// A step function for a routine patch; the C++ side turns it into a routine of the engine.
constexpr const char* kRoutineHelper = R"(
local create, resume, status, pack, unpack = coroutine.create, coroutine.resume, coroutine.status, table.pack, table.unpack
function routine(fn, ...)
    local co, args, started = create(fn), pack(...), false
    return function()
        local ok, wait
        if started then
            ok, wait = resume(co)
        else
            started = true
            ok, wait = resume(co, unpack(args, 1, args.n))
        end
        if not ok then error(wait, 0) end
        if status(co) == "dead" then return nil end
        if wait == nil then return true end
        return wait
    end
end
)";

}  // namespace

// Needs the coroutine and table libraries to be loaded already, because the routine helper reads
// them as soon as its chunk runs.
void InstallBinding(lua_State* L) {
    NewMeta(L, kObjectMeta,
            {{"__index", Guarded<InstanceIndex>},
             {"__newindex", Guarded<InstanceNewIndex>},
             {"__tostring", Guarded<InstanceToString>},
             {"__eq", ObjectEq},
             {"__gc", Collect<ObjectBox>}});
    NewMeta(L, kRecordMeta,
            {{"__index", Guarded<InstanceIndex>},
             {"__newindex", Guarded<InstanceNewIndex>},
             {"__tostring", Guarded<InstanceToString>},
             {"__eq", RecordEq},
             {"__gc", Collect<RecordBox>}});
    // Class boxes have no __gc: they hold a plain pointer to a ClassInfo, so there is nothing to
    // release.
    NewMeta(L, kClassMeta,
            {{"__index", Guarded<ClassIndex>},
             {"__newindex", Guarded<ClassNewIndex>},
             {"__tostring", Guarded<ClassToString>}});
    NewMeta(L, kFunctionMeta, {{"__gc", Collect<FunctionBox>}});

    // The object cache has weak values, so it doesn't keep a box alive by itself; LuaEnv::Tick
    // removes the entries of destroyed objects.
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, kObjectCache);
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kLentRecords);

    // Classes starts empty and is filled by ClassesIndex as scripts name classes.
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, Guarded<ClassesIndex>);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "Classes");

    lua_pushcfunction(L, Guarded<Hotfix>);
    lua_setglobal(L, "hotfix");

    // The helper keeps the library functions in locals, so scripts that later replace them don't
    // affect it. Its step function returns nil once the coroutine ends, true for a yield without a
    // value, else the yielded value: if fn yields 2 and then finishes, the first step gives 2 and
    // the second nil.
    if (luaL_loadbufferx(L, kRoutineHelper, std::strlen(kRoutineHelper), "=routine", "t") != LUA_OK ||
        lua_pcall(L, 0, 0, 0) != LUA_OK)
        throw std::logic_error(lua_tostring(L, -1));
}

}  // namespace engine::script::detail
