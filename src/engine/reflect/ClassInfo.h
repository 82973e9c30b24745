#pragma once
// The run-time face of a class description: its members by name, with type-erased access through
// Value. Templates, copies, scripts, messages, button bindings and JSON records all read this.
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine::reflect {

// A patch slot: empty, or the function that replaces a method's body. Keyed by member pointer
// (see SlotOf), so an unpatched call costs one load and one branch.
struct PatchSlot {
    Function* fn = nullptr;
    std::shared_ptr<Function> keep;

    void Set(Function f) {
        keep = std::make_shared<Function>(std::move(f));
        fn = keep.get();
    }
    void Clear() {
        fn = nullptr;
        keep.reset();
    }
};

template <auto MemberPointer>
inline PatchSlot SlotOf{};

template <class C>
inline PatchSlot CtorSlotOf{};

// The name under which registration addresses a constructor's slot.
inline constexpr std::string_view kConstructorName = "ctor";

struct FieldInfo {
    std::string name;
    bool isStatic = false;
    std::type_index type = typeid(void);
    // False for members whose type does not cross as a Value (internal state); they are described
    // so that scripts can name them, but cannot be read or written by value.
    bool convertible = false;
    // For Ref<T>, T* and vectors of them: typeid(T); templates resolve a path to this type.
    const std::type_info* objectType = nullptr;
    bool isList = false;
    Value (*get)(const void* self) = nullptr;
    void (*set)(void* self, const Value& value) = nullptr;
    // For lists: a default element, which tells a reader what the elements are.
    Value (*elementSample)() = nullptr;
};

struct MethodInfo {
    std::string name;
    int overload = 0;  // counts earlier methods of the same name in the description
    int arity = 0;     // arguments passed in; out-parameters come back as further results
    bool isStatic = false;
    bool returnsValue = false;
    bool isRoutine = false;
    std::vector<std::type_index> params;  // the types of the arguments passed in, in order
    ValueList (*invoke)(void* self, std::span<const Value> args) = nullptr;
    PatchSlot* slot = nullptr;

    std::string SlotName() const { return "__Hotfix" + std::to_string(overload) + "_" + name; }
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    const ClassInfo* (*baseInfo)() = nullptr;
    bool patchable = false;
    bool isObject = false;  // derives from engine::Object
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    PatchSlot* ctorSlot = nullptr;

    Object* (*createObject)() = nullptr;     // default-constructible Object classes
    void* (*fromObject)(Object*) = nullptr;  // Object* to this class's pointer
    Object* (*toObject)(void*) = nullptr;
    void* (*toBase)(void*) = nullptr;         // this class's pointer to its base's
    Boxed (*boxCopy)(const void*) = nullptr;  // value classes: a shared copy
    Boxed (*createBoxed)() = nullptr;         // default-constructible value classes

    const ClassInfo* Base() const;
    bool IsA(const ClassInfo* other) const;
    // Walk this class and its bases; `owner` receives the class that declares the member.
    const FieldInfo* FindField(std::string_view member, const ClassInfo** owner = nullptr) const;
    std::vector<const MethodInfo*> FindMethods(std::string_view member, const ClassInfo** owner = nullptr) const;
    // Converts a pointer to this class into one to `ancestor` (this class or a base); null otherwise.
    void* Upcast(void* self, const ClassInfo* ancestor) const;
};

class Registry {
public:
    static void Add(ClassInfo* info);
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(std::type_index type);
    static const std::vector<const ClassInfo*>& All();
};

}  // namespace engine::reflect
