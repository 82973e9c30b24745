/*
 * Turns one list of members into a constexpr tuple of names and pointers and into a ClassInfo full
 * of type-erased functions. The macros specialise Description<C>; BuildInfo runs its AddMembers,
 * which sends each entry to AddMember, and InfoOf keeps the result in a static whose address
 * serves as the identity of the class. RegisterDescription passes that same object to the
 * Registry. A call by value enters through MethodInfo::invoke and reaches Invoker, which converts
 * the arguments with FromValue, makes the call and converts the results with ToValue.
 */
#pragma once
// A class is described once, by listing its members:
//
//     class KnifeScript : public engine::Component {
//         DESCRIBED(KnifeScript, engine::Component)   // grants the description access to private members
//         ...
//     };
//     DESCRIBE(KnifeScript, FruitsDes, clicked, HandleOver, (CreateObj, void(int)))
//
// A member is a field, a method, a static field or a static function. An overloaded method is
// written as (name, signature). The description serves at compile time (ForEachMember) and at run
// time (InfoOf<T>() and the Registry, filled before main).
#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Traits.h"

namespace engine::reflect {

// C appears only in the type, so the plain pointer of a static member still tells which class
// listed it.
template <class C, class Ptr>
struct Member {
    std::string_view name;
    Ptr ptr;
};

// Takes a signature apart and rebuilds it as a pointer to a member of C: void(int) becomes void
// (C::*)(int). The const form is separate, so that int() const selects the const overload of a
// method.
template <class C, class Sig>
struct MemFn;
template <class C, class R, class... A>
struct MemFn<C, R(A...)> {
    using type = R (C::*)(A...);
};
template <class C, class R, class... A>
struct MemFn<C, R(A...) const> {
    using type = R (C::*)(A...) const;
};
template <class C, class Sig>
using MemFnPtr = typename MemFn<C, Sig>::type;

// "engine::Transform" -> "Transform": scripts and templates use the short name.
constexpr std::string_view ShortName(std::string_view full) {
    auto at = full.rfind("::");
    return at == std::string_view::npos ? full : full.substr(at + 2);
}

template <class C, class Ptr>
constexpr Member<C, Ptr> MakeMember(std::string_view name, Ptr ptr) {
    return {name, ptr};
}

// The class a DESCRIBED class names as its base, or void.
template <class C, class = void>
struct BaseOf {
    using type = void;
};
// The test against C matters because aliases are inherited: a subclass without its own DESCRIBED
// line would otherwise report its parent's base as its own. Such a subclass falls back to void.
template <class C>
struct BaseOf<C, std::enable_if_t<std::is_same_v<typename C::DescribedSelf, C>>> {
    using type = typename C::DescribedBase;
};

template <class C, class = void>
struct IsPatchable : std::false_type {};
// Patchability is not inherited either: DescribedSelf of an undescribed subclass names the parent,
// so the subclass counts as not patchable.
template <class C>
struct IsPatchable<C, std::enable_if_t<std::is_same_v<typename C::DescribedSelf, C>>>
    : std::bool_constant<C::DescribedPatchable> {};

// Each entry has its own pointer type, so f must accept all of them, usually as a generic lambda.
// The comma fold calls it in the order of the list.
template <class T, class F>
constexpr void ForEachMember(F&& f) {
    std::apply([&](const auto&... m) { (f(m), ...); }, Description<T>::Members());
}

// Calls f(name, field reference) for each instance field of obj, bases first.
template <class T, class F>
void ForEachField(T& obj, F&& f) {
    using B = typename BaseOf<std::remove_const_t<T>>::type;
    // The walk ends at a base that is not described, and that base's own parents are not visited.
    // The cast keeps the constness of T, so a const object hands out const references.
    if constexpr (!std::is_void_v<B> && Described<B>)
        ForEachField(static_cast<std::conditional_t<std::is_const_v<T>, const B&, B&>>(obj), f);
    ForEachMember<std::remove_const_t<T>>([&](const auto& m) {
        // Methods and static fields fail this test, since &C::x has a different kind of type for
        // them.
        if constexpr (std::is_member_object_pointer_v<std::remove_cvref_t<decltype(m.ptr)>>) f(m.name, obj.*(m.ptr));
    });
}

// Declared ahead of its definition because the builders below refer to it from inside their
// lambdas.
template <class T>
const ClassInfo& InfoOf();

namespace detail {

// A reference to an engine object (OnTriggerEnter(Component& other)) passes the object in.
template <class T>
struct IsObjectRef
    : std::bool_constant<std::is_lvalue_reference_v<T> && std::is_base_of_v<engine::Object, std::remove_cvref_t<T>>> {};

// int& is an out-parameter, while int, const int& and int&& are inputs. Component& is an input
// too, because the callee works on the object itself and does not use it to return a value.
template <class T>
struct IsOutParam : std::bool_constant<std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>> &&
                                       !IsObjectRef<T>::value> {};

// What holds an argument while a call by value runs: an object passed by reference is held by pointer.
template <class T>
using HolderOf = std::conditional_t<IsObjectRef<T>::value, std::remove_cvref_t<T>*, std::remove_cvref_t<T>>;

// A is the declared parameter type and decides how the holder is passed. For int the cast gives
// int&&, so the held value can be moved from; for int& references collapse to int&, so the callee
// writes straight into the holder.
template <class A, class H>
decltype(auto) PassHeld(H& holder) {
    if constexpr (IsObjectRef<A>::value) {
        // A reference cannot be null, so a missing object has to be stopped before the
        // dereference.
        if (!holder) throw NullRef("an object argument is missing");
        return static_cast<A>(*holder);
    } else {
        return static_cast<A&&>(holder);
    }
}

template <class T>
struct ObjectTypeOf {
    static constexpr const std::type_info* get() { return nullptr; }
    static constexpr bool list = false;
};
template <class T>
struct ObjectTypeOf<Ref<T>> {
    static const std::type_info* get() { return &typeid(T); }
    static constexpr bool list = false;
};
template <class T>
struct ObjectTypeOf<T*> {
    static const std::type_info* get() {
        // A pointer to anything other than an engine object has no object type and gives null.
        if constexpr (std::is_base_of_v<engine::Object, T>) return &typeid(T);
        return nullptr;
    }
    static constexpr bool list = false;
};
// Asks the element type, so a vector of Ref<T> reports typeid(T) and a vector<int> reports null,
// both with list set.
template <class T>
struct ObjectTypeOf<std::vector<T>> {
    static const std::type_info* get() { return ObjectTypeOf<T>::get(); }
    static constexpr bool list = true;
};

// Holds for a result type without a specialisation of its own; MakeMethodInfo copies the answer
// into isRoutine.
template <class R>
struct IsRoutineResult : std::false_type {};

template <class F>
struct ElementSample {
    static constexpr Value (*get)() = nullptr;
};
template <class E>
struct ElementSample<std::vector<E>> {
    static Value Make() {
        // The sample comes from a temporary element, so no list object is needed. An element type
        // without a default constructor yields an empty Value.
        if constexpr (std::is_default_constructible_v<E>) return ToValue(E{});
        return Value();
    }
    static constexpr Value (*get)() = &Make;
};

// Calls a function whose arguments come as Values; results: the return value (when not void),
// then every out-parameter in order.
template <class R, class... A>
struct Invoker {
    template <class Fn>
    static ValueList Run(Fn&& call, std::span<const Value> args) {
        return RunWith(call, args, std::index_sequence_for<A...>{});
    }

private:
    template <class Fn, size_t... I>
    static ValueList RunWith(Fn& call, std::span<const Value> args, std::index_sequence<I...>) {
        // The holders outlive the call, which lets reference parameters bind to them. The tuple
        // value-initialises its elements, so an int& out-parameter starts at 0.
        std::tuple<HolderOf<A>...> holders;
        // Counts inputs only, and the fold below visits parameters from left to right. For f(int
        // a, int& b, int c) with the arguments {1, 2}, a gets 1, b is passed over and c gets 2. A
        // missing argument is converted from an empty Value, and surplus ones are ignored.
        size_t next = 0;
        [[maybe_unused]] auto fill = [&](auto& holder, auto tag) {
            using P = typename decltype(tag)::type;
            if constexpr (!IsOutParam<P>::value) {
                holder = FromValue<HolderOf<P>>(next < args.size() ? args[next] : Value());
                ++next;
            }
        };
        (fill(std::get<I>(holders), std::type_identity<A>{}), ...);
        ValueList results;
        if constexpr (std::is_void_v<R>) {
            call(PassHeld<A>(std::get<I>(holders))...);
        } else {
            results.push_back(ToValue(call(PassHeld<A>(std::get<I>(holders))...)));
        }
        // Has to run after the call, when the holders contain what the callee wrote.
        [[maybe_unused]] auto out = [&](auto& holder, auto tag) {
            if constexpr (IsOutParam<typename decltype(tag)::type>::value) results.push_back(ToValue(holder));
        };
        (out(std::get<I>(holders), std::type_identity<A>{}), ...);
        return results;
    }
};

// Counts the same parameters that MakeMethodInfo puts in params, so arity equals params.size().
// The parameters (int, int&, Component&) give 1 + 0 + 1 = 2.
template <class... A>
constexpr int InArity() {
    return (0 + ... + (IsOutParam<A>::value ? 0 : 1));
}

template <auto Ptr, class C, class R, class... A>
MethodInfo MakeMethodInfo(std::string_view name, bool isStatic) {
    MethodInfo m;
    m.name = std::string(name);
    m.arity = InArity<A...>();
    m.isStatic = isStatic;
    m.returnsValue = !std::is_void_v<R>;
    m.isRoutine = IsRoutineResult<R>::value;
    // SlotOf is an inline variable, so every source file that names this member pointer shares one
    // slot, and its address stays valid for the whole run.
    m.slot = &SlotOf<Ptr>;
    (..., (IsOutParam<A>::value ? void() : m.params.push_back(typeid(std::remove_cvref_t<A>))));
    // Invoker needs default-constructible holders and a result it can move. Where either is
    // lacking, invoke stays null while the rest of the description is still filled in, so a caller
    // must test it first.
    if constexpr ((std::is_default_constructible_v<HolderOf<A>> && ...) &&
                  (std::is_void_v<R> || std::is_move_constructible_v<R>)) {
        m.invoke = [](void* self, std::span<const Value> args) -> ValueList {
            if constexpr (std::is_member_function_pointer_v<decltype(Ptr)>) {
                // A static_cast from void* adjusts no address, so self must already point to a C.
                // A pointer to a derived class goes through ClassInfo::Upcast first.
                auto* obj = static_cast<C*>(self);
                if (!obj) throw NullRef("method called without an object");
                return Invoker<R, A...>::Run(
                    [obj](auto&&... a) -> decltype(auto) { return (obj->*Ptr)(std::forward<decltype(a)>(a)...); },
                    args);
            } else {
                return Invoker<R, A...>::Run(
                    [](auto&&... a) -> decltype(auto) { return Ptr(std::forward<decltype(a)>(a)...); }, args);
            }
        };
    }
    return m;
}

// Recovers the class, result and parameters from the type of the pointer. The last form takes
// static functions and passes void as the class, since no object is involved. A noexcept method
// has a distinct pointer type that matches none of these forms.
template <auto Ptr, class C>
struct MethodBuilder;
template <auto Ptr, class C, class R, class... A>
struct MethodBuilder<Ptr, R (C::*)(A...)> {
    static MethodInfo Make(std::string_view n) { return MakeMethodInfo<Ptr, C, R, A...>(n, false); }
};
template <auto Ptr, class C, class R, class... A>
struct MethodBuilder<Ptr, R (C::*)(A...) const> {
    static MethodInfo Make(std::string_view n) { return MakeMethodInfo<Ptr, C, R, A...>(n, false); }
};
template <auto Ptr, class R, class... A>
struct MethodBuilder<Ptr, R (*)(A...)> {
    static MethodInfo Make(std::string_view n) { return MakeMethodInfo<Ptr, void, R, A...>(n, true); }
};

// Sorts an entry by the kind of its pointer: to a data member, to a static object, or else to a
// function. Ptr is a template argument and not a parameter so that the lambdas can use it without
// a capture; only captureless lambdas convert to the plain function pointers stored in FieldInfo.
template <class C, auto Ptr>
void AddMember(ClassInfo& info, std::string_view name) {
    using P = decltype(Ptr);
    if constexpr (std::is_member_object_pointer_v<P>) {
        using F = std::remove_cvref_t<decltype(std::declval<C&>().*Ptr)>;
        FieldInfo f;
        f.name = std::string(name);
        f.type = typeid(F);
        f.convertible = Convertible<F>;
        f.objectType = ObjectTypeOf<F>::get();
        f.isList = ObjectTypeOf<F>::list;
        f.elementSample = ElementSample<F>::get;
        f.get = [](const void* self) -> Value { return ToValue(static_cast<const C*>(self)->*Ptr); };
        // The setter exists for every field. One whose type cannot cross as a Value or be
        // copy-assigned throws ConversionError when called, so set is not null here.
        f.set = [](void* self, const Value& v) {
            if constexpr (Convertible<F> && std::is_copy_assignable_v<F>) {
                static_cast<C*>(self)->*Ptr = FromValue<F>(v);
            } else {
                (void)self, (void)v;
                throw ConversionError("field cannot be set by value");
            }
        };
        info.fields.push_back(std::move(f));
    } else if constexpr (std::is_pointer_v<P> && !std::is_function_v<std::remove_pointer_t<P>>) {
        using F = std::remove_cvref_t<decltype(*Ptr)>;
        FieldInfo f;
        f.name = std::string(name);
        f.type = typeid(F);
        f.isStatic = true;
        f.convertible = Convertible<F>;
        f.objectType = ObjectTypeOf<F>::get();
        f.isList = ObjectTypeOf<F>::list;
        f.elementSample = ElementSample<F>::get;
        // The object argument is ignored, so null may be passed for a static field.
        f.get = [](const void*) -> Value { return ToValue(*Ptr); };
        // A const static is refused as well as a type that cannot be converted or assigned.
        f.set = [](void*, const Value& v) {
            if constexpr (Convertible<F> && std::is_copy_assignable_v<F> &&
                          !std::is_const_v<std::remove_pointer_t<P>>) {
                *Ptr = FromValue<F>(v);
            } else {
                (void)v;
                throw ConversionError("field cannot be set by value");
            }
        };
        info.fields.push_back(std::move(f));
    } else {
        MethodInfo m = MethodBuilder<Ptr, P>::Make(name);
        // The third entry of one name gets overload 2, which SlotName puts into its text.
        // Reordering overloads in a DESCRIBE list therefore changes the names under which they are
        // patched.
        for (auto& other : info.methods)
            if (other.name == m.name) ++m.overload;
        info.methods.push_back(std::move(m));
    }
}

template <class C, auto... Ptrs>
struct MemberList {};

template <class C>
ClassInfo BuildInfo(std::string_view name) {
    ClassInfo info;
    info.name = std::string(name);
    info.type = typeid(C);
    using B = typename BaseOf<C>::type;
    // baseType is recorded for any named base, but baseInfo only for a described one; without it,
    // ClassInfo::Base falls back to a Registry lookup by type.
    if constexpr (!std::is_void_v<B>) {
        info.baseType = typeid(B);
        if constexpr (Described<B>) info.baseInfo = [] { return &InfoOf<B>(); };
        // The pointer passes through C* so that the compiler can apply the offset of the B part.
        // Going straight from void* to B* would keep the wrong address wherever B does not lie at
        // the start of C.
        info.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<C*>(p)); };
    }
    info.patchable = IsPatchable<C>::value;
    info.ctorSlot = &CtorSlotOf<C>;
    // Engine objects are handled by pointer and get conversions to and from Object*, while other
    // copyable classes get functions that box them. A class that is neither leaves all of these
    // null.
    if constexpr (std::is_base_of_v<engine::Object, C>) {
        info.isObject = true;
        info.fromObject = [](engine::Object* o) -> void* { return static_cast<C*>(o); };
        info.toObject = [](void* p) -> engine::Object* { return static_cast<C*>(p); };
        // createObject stays null for a class that cannot be built without arguments, so its
        // presence has to be checked.
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
            info.createObject = []() -> engine::Object* { return new C(); };
        }
    } else if constexpr (std::is_copy_constructible_v<C>) {
        info.boxCopy = [](const void* p) -> Boxed {
            return Boxed{std::make_shared<C>(*static_cast<const C*>(p)), &InfoOf<C>()};
        };
        if constexpr (std::is_default_constructible_v<C>) {
            info.createBoxed = []() -> Boxed { return Boxed{std::make_shared<C>(), &InfoOf<C>()}; };
        }
    }
    Description<C>::AddMembers(info);
    return info;
}

}  // namespace detail

// The run-time description of T (built on first use; DESCRIBE also registers it before main).
template <class T>
const ClassInfo& InfoOf() {
    // Built once, even when several threads arrive together. The base and box lambdas call InfoOf
    // only later, because entering this initialiser again for the same T while it runs is
    // undefined. The static itself is not const, which makes the const_cast in RegisterDescription
    // legal.
    static ClassInfo info = detail::BuildInfo<T>(Description<T>::kName);
    return info;
}

// Returns a value only so that it can initialise a static bool, which is how DESCRIBE gets it to
// run.
template <class T>
bool RegisterDescription() {
    Registry::Add(const_cast<ClassInfo*>(&InfoOf<T>()));
    return true;
}

template <class T>
Value ValueTraits<T, std::enable_if_t<Described<T> && !std::is_base_of_v<engine::Object, T> &&
                                      std::is_copy_constructible_v<T>>>::To(const T& v) {
    // The record is copied, so later changes to v do not show in the Value.
    return Value(Boxed{std::make_shared<T>(v), &InfoOf<T>()});
}
template <class T>
T ValueTraits<T, std::enable_if_t<Described<T> && !std::is_base_of_v<engine::Object, T> &&
                                  std::is_copy_constructible_v<T>>>::From(const Value& v) {
    // An empty Value becomes a default record, which is also how Invoker fills a missing argument
    // of this type.
    if (v.IsNone()) return T{};
    const Boxed& b = v.AsBoxed();
    // A box holding a class derived from T is accepted. Upcast follows the same chain as IsA, so
    // it reaches T here, and the return copies only the T part.
    if (!b.cls || !b.cls->IsA(&InfoOf<T>())) throw ConversionError("record of another type");
    return *static_cast<T*>(b.cls->Upcast(b.ptr.get(), &InfoOf<T>()));
}
template <class T>
Value ValueTraits<std::shared_ptr<T>, std::enable_if_t<Described<T> && !std::is_base_of_v<engine::Object, T>>>::To(
    const std::shared_ptr<T>& p) {
    if (!p) return Value();
    // Unlike the conversion of a plain T, this shares the record: a change made through the Value
    // is seen by the holder of p.
    return Value(Boxed{p, &InfoOf<T>()});
}
template <class T>
std::shared_ptr<T>
ValueTraits<std::shared_ptr<T>, std::enable_if_t<Described<T> && !std::is_base_of_v<engine::Object, T>>>::From(
    const Value& v) {
    if (v.IsNone()) return nullptr;
    const Boxed& b = v.AsBoxed();
    if (!b.cls || !b.cls->IsA(&InfoOf<T>())) throw ConversionError("record of another type");
    // The aliasing constructor points at the T part but shares ownership with b.ptr, so the whole
    // original record lives as long as the result.
    return std::shared_ptr<T>(b.ptr, static_cast<T*>(b.cls->Upcast(b.ptr.get(), &InfoOf<T>())));
}

}  // namespace engine::reflect

// ---- macros -------------------------------------------------------------------------------------

#define REFLECT_PARENS ()
// Forces repeated scans of the text, since one scan advances REFLECT_FOR_EACH by a single entry.
// Each level scans its argument four times through the level below, which gives 4 * 4 * 4 * 4 =
// 256 uses of the innermost macro. A list too long for these scans would leave macro names
// unexpanded in the output.
#define REFLECT_EXPAND(...) REFLECT_EXPAND4(REFLECT_EXPAND4(REFLECT_EXPAND4(REFLECT_EXPAND4(__VA_ARGS__))))
#define REFLECT_EXPAND4(...) REFLECT_EXPAND3(REFLECT_EXPAND3(REFLECT_EXPAND3(REFLECT_EXPAND3(__VA_ARGS__))))
#define REFLECT_EXPAND3(...) REFLECT_EXPAND2(REFLECT_EXPAND2(REFLECT_EXPAND2(REFLECT_EXPAND2(__VA_ARGS__))))
#define REFLECT_EXPAND2(...) REFLECT_EXPAND1(REFLECT_EXPAND1(REFLECT_EXPAND1(REFLECT_EXPAND1(__VA_ARGS__))))
#define REFLECT_EXPAND1(...) __VA_ARGS__
// With no entries, __VA_OPT__ drops everything and the list expands to nothing.
#define REFLECT_FOR_EACH(m, C, ...) __VA_OPT__(REFLECT_EXPAND(REFLECT_FOR_EACH_HELPER(m, C, __VA_ARGS__)))
// Emits m(C, a1) and, if entries remain, the name REFLECT_FOR_EACH_AGAIN kept apart from its
// parentheses by REFLECT_PARENS. A macro is not expanded inside its own expansion, so the call
// must form only on the next scan, where it turns back into this helper with the remaining
// entries.
#define REFLECT_FOR_EACH_HELPER(m, C, a1, ...) \
    m(C, a1) __VA_OPT__(REFLECT_FOR_EACH_AGAIN REFLECT_PARENS(m, C, __VA_ARGS__))
#define REFLECT_FOR_EACH_AGAIN() REFLECT_FOR_EACH_HELPER

// The extra step is needed because operands of ## are not expanded. It lets REFLECT_IS_PAREN(x)
// become 0 or 1, and __COUNTER__ a number, before the pasting.
#define REFLECT_CAT(a, b) REFLECT_CAT_(a, b)
#define REFLECT_CAT_(a, b) a##b
// Gives 1 for an entry in parentheses and 0 for a plain name. With (Foo, void(int)) the probe is
// called and yields "~, 1,", so the second argument is 1. With Foo the probe is left uncalled as a
// single argument, and the appended 0 comes second.
#define REFLECT_IS_PAREN(x) REFLECT_IS_PAREN_CHECK(REFLECT_IS_PAREN_PROBE x)
#define REFLECT_IS_PAREN_PROBE(...) ~, 1,
#define REFLECT_IS_PAREN_CHECK(...) REFLECT_IS_PAREN_CHECK_N(__VA_ARGS__, 0, ~)
#define REFLECT_IS_PAREN_CHECK_N(x, n, ...) n

// The member pointer of one entry: plain name, or (name, signature) for an overload.
#define REFLECT_PTR(C, x) REFLECT_CAT(REFLECT_PTR_, REFLECT_IS_PAREN(x))(C, x)
#define REFLECT_PTR_0(C, x) &C::x
#define REFLECT_PTR_1(C, x) REFLECT_PTR_OV(C, REFLECT_UNPAREN x)
#define REFLECT_UNPAREN(...) __VA_ARGS__
#define REFLECT_PTR_OV(C, ...) REFLECT_PTR_OV_(C, __VA_ARGS__)
// The cast picks one overload, as &C::n alone would be ambiguous. The signature is variadic so
// that commas inside template arguments survive. The target is a pointer to member, so this form
// does not fit a static function.
#define REFLECT_PTR_OV_(C, n, ...) static_cast<::engine::reflect::MemFnPtr<C, __VA_ARGS__>>(&C::n)
#define REFLECT_NAME(x) REFLECT_CAT(REFLECT_NAME_, REFLECT_IS_PAREN(x))(x)
#define REFLECT_NAME_0(x) #x
#define REFLECT_NAME_1(x) REFLECT_NAME_OV x
#define REFLECT_NAME_OV(n, ...) #n

#define REFLECT_TUPLE_ENTRY(C, x) , ::engine::reflect::MakeMember<C>(REFLECT_NAME(x), REFLECT_PTR(C, x))
// The pointer is written out inside Description<C>, the declared friend, because AddMember has no
// access of its own to private members.
#define REFLECT_ADD_ENTRY(C, x) ::engine::reflect::detail::AddMember<C, REFLECT_PTR(C, x)>(info, REFLECT_NAME(x));

// Inside a class body: lets the description reach private members and names the base class.
#define DESCRIBED(C, ...)                                    \
public:                                                      \
    using DescribedSelf = C;                                 \
    using DescribedBase = REFLECT_BASE_OR_VOID(__VA_ARGS__); \
    static constexpr bool DescribedPatchable = false;        \
    friend struct ::engine::reflect::Description<C>;         \
                                                             \
private:
// As DESCRIBED, for a class whose methods carry the hot-fix hook.
#define PATCHABLE(C, ...)                                    \
public:                                                      \
    using DescribedSelf = C;                                 \
    using DescribedBase = REFLECT_BASE_OR_VOID(__VA_ARGS__); \
    static constexpr bool DescribedPatchable = true;         \
    friend struct ::engine::reflect::Description<C>;         \
                                                             \
private:
// Picks the first argument of "Base, void," or of "void,", so a class listed without a base gets
// void. A base type containing a top-level comma, such as Pair<A, B>, would be cut at the comma
// and needs an alias.
#define REFLECT_BASE_OR_VOID(...) REFLECT_BASE_OR_VOID_(__VA_ARGS__ __VA_OPT__(, ) void, )
#define REFLECT_BASE_OR_VOID_(b, ...) b

// At namespace scope (global): a class template with no members of its own to describe, standing
// between described classes and their base, e.g. DESCRIBE_PASSTHROUGH(SingletonOne, engine::Component).
#define DESCRIBE_PASSTHROUGH(Template, Base)                       \
    template <class T>                                             \
    struct engine::reflect::Description<Template<T>> {             \
        static constexpr std::string_view kName = #Template;       \
        static constexpr auto Members() { return std::tuple<>(); } \
        static void AddMembers(::engine::reflect::ClassInfo&) {}   \
    };                                                             \
    template <class T>                                             \
    struct engine::reflect::BaseOf<Template<T>> {                  \
        using type = Base;                                         \
    };

// At namespace scope (global): the description of C, registered before main.
#define DESCRIBE(C, ...)                                                              \
    DESCRIBE_UNREGISTERED(C, __VA_ARGS__)                                             \
    [[maybe_unused]] static const bool REFLECT_CAT(reflectRegistered_, __COUNTER__) = \
        ::engine::reflect::RegisterDescription<C>();
// As DESCRIBE, without the registration: for headers that many files include, where registering in
// every file costs much compile time. Register the class once, in one source file, with
// RegisterDescription<C>(); InfoOf<C>() works either way.
#define DESCRIBE_UNREGISTERED(C, ...)                                                                   \
    template <>                                                                                         \
    struct engine::reflect::Description<C> {                                                            \
        static constexpr std::string_view kName = ::engine::reflect::ShortName(#C);                     \
        static constexpr auto Members() {                                                               \
            return std::tuple_cat(std::tuple<>() REFLECT_FOR_EACH(REFLECT_TUPLE_WRAP, C, __VA_ARGS__)); \
        }                                                                                               \
        static void AddMembers([[maybe_unused]] ::engine::reflect::ClassInfo& info) {                   \
            REFLECT_FOR_EACH(REFLECT_ADD_ENTRY, C, __VA_ARGS__)                                         \
        }                                                                                               \
    };
// As DESCRIBE and DESCRIBE_UNREGISTERED, for a header that many files include: the description is
// built only in the one source file that says DEFINE_DESCRIPTION(C), so that the other files that
// include the header do not each compile it again.
#define DESCRIBE_SHARED(C, ...)                                                       \
    DESCRIBE_SHARED_UNREGISTERED(C, __VA_ARGS__)                                      \
    [[maybe_unused]] static const bool REFLECT_CAT(reflectRegistered_, __COUNTER__) = \
        ::engine::reflect::RegisterDescription<C>();
// The extern template stops including files from instantiating InfoOf<C>; they link to the one
// made by DEFINE_DESCRIPTION, and a program that uses InfoOf<C> without that line fails to link.
#define DESCRIBE_SHARED_UNREGISTERED(C, ...) \
    DESCRIBE_UNREGISTERED(C, __VA_ARGS__)    \
    extern template const ::engine::reflect::ClassInfo& ::engine::reflect::InfoOf<C>();
#define DEFINE_DESCRIPTION(C) template const ::engine::reflect::ClassInfo& ::engine::reflect::InfoOf<C>();
// The leading comma follows the std::tuple<>() in Members, so an empty list still leaves a valid
// tuple_cat call.
#define REFLECT_TUPLE_WRAP(C, x) , std::make_tuple(::engine::reflect::MakeMember<C>(REFLECT_NAME(x), REFLECT_PTR(C, x)))

namespace engine::reflect::detail {
// "Singleton" and "GameProtocol" -> "Singleton<GameProtocol>", kept in static storage.
template <size_t N>
constexpr std::array<char, N> JoinTemplateName(std::string_view tmpl, std::string_view arg) {
    // N must be both lengths plus 2 for the brackets: 9 + 12 + 2 = 23 for the example. There is no
    // terminating zero, so kName is built with an explicit size.
    std::array<char, N> out{};
    size_t at = 0;
    for (char c : tmpl) out[at++] = c;
    out[at++] = '<';
    for (char c : arg) out[at++] = c;
    out[at++] = '>';
    return out;
}
}  // namespace engine::reflect::detail

// At namespace scope (global): the description of every instance of a class template with one type
// parameter, whose argument is itself described. An instance is named "Template<Argument>" and is
// registered with RegisterDescription<Template<Argument>>() where it is used.
#define DESCRIBE_TEMPLATE(Tmpl, ...)                                                                          \
    template <class T>                                                                                        \
    struct engine::reflect::Description<Tmpl<T>> {                                                            \
        static constexpr std::string_view kTemplate = ::engine::reflect::ShortName(#Tmpl);                    \
        static constexpr auto kStorage =                                                                      \
            ::engine::reflect::detail::JoinTemplateName<kTemplate.size() +                                    \
                                                        ::engine::reflect::Description<T>::kName.size() + 2>( \
                kTemplate, ::engine::reflect::Description<T>::kName);                                         \
        static constexpr std::string_view kName{kStorage.data(), kStorage.size()};                            \
        static constexpr auto Members() {                                                                     \
            return std::tuple_cat(std::tuple<>() REFLECT_FOR_EACH(REFLECT_TUPLE_WRAP, Tmpl<T>, __VA_ARGS__)); \
        }                                                                                                     \
        static void AddMembers([[maybe_unused]] ::engine::reflect::ClassInfo& info) {                         \
            REFLECT_FOR_EACH(REFLECT_ADD_ENTRY, Tmpl<T>, __VA_ARGS__)                                         \
        }                                                                                                     \
    };
