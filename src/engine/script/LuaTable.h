#pragma once
// A Lua table held from C++: an environment table of a script, or any table a script handed over.
// It keeps its Lua environment alive; every access takes the environment's lock.
#include <memory>
#include <string_view>

#include "engine/reflect/Value.h"

namespace engine::script {

namespace detail {
struct LuaRef;
}

class LuaTable {
public:
    LuaTable() = default;
    explicit LuaTable(std::shared_ptr<detail::LuaRef> ref) : ref_(std::move(ref)) {}

    reflect::Value Get(std::string_view key) const;  // raw read: no metamethods
    void Set(std::string_view key, const reflect::Value& value) const;
    // Lets the table go; using it afterwards throws NullRef.
    void Dispose() { ref_.reset(); }
    explicit operator bool() const { return static_cast<bool>(ref_); }

    const std::shared_ptr<detail::LuaRef>& Ref_() const { return ref_; }

private:
    std::shared_ptr<detail::LuaRef> ref_;
};

}  // namespace engine::script
