/*
 * Keeps the process-wide tables of class descriptions and answers member lookups over a class and
 * its bases. Add fills three tables that the Find functions and All read. Base links a class to
 * its parent, and the loops in IsA, FindField, FindMethods and Upcast follow that link from the
 * most derived class upwards until it gives null.
 */
#include "engine/reflect/ClassInfo.h"

#include <map>
#include <unordered_map>

namespace engine::reflect {
namespace {
struct Tables {
    std::vector<const ClassInfo*> all;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const ClassInfo*> byType;
};
// Being a function-local static, the tables are built on first use, so Add can run from static
// initialisers in any order.
Tables& T() {
    static Tables t;
    return t;
}
}  // namespace

void Registry::Add(ClassInfo* info) {
    auto& t = T();
    // A type is entered once, however many source files register it. Of two types that share a
    // name, byName keeps the first.
    if (t.byType.count(info->type)) return;
    t.all.push_back(info);
    t.byName.emplace(info->name, info);
    t.byType.emplace(info->type, info);
}

const ClassInfo* Registry::Find(std::string_view name) {
    auto& t = T();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second;
}

const ClassInfo* Registry::Find(std::type_index type) {
    auto& t = T();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const std::vector<const ClassInfo*>& Registry::All() {
    return T().all;
}

const ClassInfo* ClassInfo::Base() const {
    if (baseInfo) return baseInfo();
    return baseType == typeid(void) ? nullptr : Registry::Find(baseType);
}

bool ClassInfo::IsA(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->Base())
        if (c == other) return true;
    return false;
}

const FieldInfo* ClassInfo::FindField(std::string_view member, const ClassInfo** owner) const {
    for (const ClassInfo* c = this; c; c = c->Base()) {
        for (auto& f : c->fields) {
            if (f.name == member) {
                if (owner) *owner = c;
                return &f;
            }
        }
    }
    return nullptr;
}

std::vector<const MethodInfo*> ClassInfo::FindMethods(std::string_view member, const ClassInfo** owner) const {
    std::vector<const MethodInfo*> found;
    for (const ClassInfo* c = this; c; c = c->Base()) {
        for (auto& m : c->methods)
            if (m.name == member) found.push_back(&m);
        // Overloads in the nearest class hide those of its bases, as in C++ name lookup.
        if (!found.empty()) {
            if (owner) *owner = c;
            break;
        }
    }
    return found;
}

void* ClassInfo::Upcast(void* self, const ClassInfo* ancestor) const {
    for (const ClassInfo* c = this; c; c = c->Base()) {
        if (c == ancestor) return self;
        if (!c->toBase) return nullptr;
        self = c->toBase(self);
    }
    return nullptr;
}

}  // namespace engine::reflect

namespace engine {
const reflect::ClassInfo* Object::GetClass() const {
    if (!classCache_) {
        // A null result is looked up again on the next call.
        classCache_ = reflect::Registry::Find(std::type_index(typeid(*this)));
    }
    return classCache_;
}
}  // namespace engine
