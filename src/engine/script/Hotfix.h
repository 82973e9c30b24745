#pragma once
// The hot-fix hook. Every method of a patchable class begins with one line:
//
//     void KnifeScript::HandleOver(bool boom, int numLife) {
//         HOTFIX(HandleOver, boom, numLife);
//         ...
//
// When the method's slot holds a function, the function runs instead of the body: it receives the
// object (instance methods), then the arguments that are passed in; its first result is returned and
// its further results fill the out-parameters (non-const references) in order.
//   HOTFIX_STATIC(Class, name, args...)      a static method
//   HOTFIX_OVERLOAD(name, Signature, args...)  one of an overloaded pair, e.g. (CreateObj, void(int))
//   HOTFIX_ROUTINE(name, args...)             a routine: awaits the patch's routine instead of returning
//   HOTFIX_CTOR()                             last line of a constructor: the patch adds to construction
//   HOTFIX_ACCESSOR(name) / HOTFIX_STATIC_ACCESSOR(C, name)
//                                             an accessor that hands out a reference: it refers to the
//                                             object that the patch returns first
#include <deque>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/Describe.h"

namespace engine::script {

// Thrown from a patched method when its function raised an error.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
reflect::Value SelfValue(T* self) {
    using C = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<engine::Object, C>) {
        return reflect::Value(Ref<engine::Object>(const_cast<C*>(self)));
    } else if constexpr (reflect::Described<C>) {
        // A plain object lent for the call: the box does not own it.
        return reflect::Value(reflect::Boxed{std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<C*>(self)),
                                             &reflect::InfoOf<C>()});
    } else {
        return reflect::Value();
    }
}

namespace detail {
template <class P>
inline constexpr bool IsOut = reflect::detail::IsOutParam<P>::value;

// Calls a slot's function; an error it raises becomes a ScriptError.
inline reflect::ValueList RunSlot(reflect::PatchSlot& slot, const reflect::ValueList& in) {
    try {
        return (*slot.fn)(in);
    } catch (const ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        throw ScriptError(e.what());
    }
}

template <class Sig>
struct Call;
template <class R, class... P>
struct Call<R(P...)> {
    template <class... A>
    static R Run(reflect::PatchSlot& slot, reflect::ValueList&& in, A&&... args) {
        [[maybe_unused]] auto push = [&](auto&& a, auto tag) {
            using Param = typename decltype(tag)::type;
            if constexpr (reflect::detail::IsObjectRef<Param>::value)
                in.push_back(reflect::ToValue(&a));
            else if constexpr (!IsOut<Param>)
                in.push_back(reflect::ToValue(a));
        };
        (push(args, std::type_identity<P>{}), ...);
        reflect::ValueList results = RunSlot(slot, in);
        size_t next = std::is_void_v<R> ? 0 : 1;
        [[maybe_unused]] auto take = [&](auto& a, auto tag) {
            using Param = typename decltype(tag)::type;
            if constexpr (IsOut<Param>) {
                a = reflect::FromValue<std::remove_cvref_t<Param>>(next < results.size() ? results[next]
                                                                                         : reflect::Value());
                ++next;
            }
        };
        (take(args, std::type_identity<P>{}), ...);
        if constexpr (!std::is_void_v<R>) {
            return reflect::FromValue<R>(results.empty() ? reflect::Value() : results[0]);
        }
    }
};

template <class Ptr>
struct SigOf;
template <class C, class R, class... P>
struct SigOf<R (C::*)(P...)> {
    using type = R(P...);
    using result = R;
};
template <class C, class R, class... P>
struct SigOf<R (C::*)(P...) const> {
    using type = R(P...);
    using result = R;
};
template <class R, class... P>
struct SigOf<R (*)(P...)> {
    using type = R(P...);
    using result = R;
};

// The results that patched reference accessors handed out, kept alive for the references: the
// last kHeldResults of each accessor.
inline constexpr size_t kHeldResults = 16;
template <auto Ptr>
inline std::deque<std::shared_ptr<void>> heldResults;

// The object that a patch's first result names, as the accessor's reference type.
template <auto Ptr>
typename SigOf<decltype(Ptr)>::result RefFromResult(const reflect::ValueList& results, std::string_view accessor) {
    using R = typename SigOf<decltype(Ptr)>::result;
    using C = std::remove_cvref_t<R>;
    static_assert(std::is_lvalue_reference_v<R>, "a reference accessor returns a reference");
    reflect::Value first = results.empty() ? reflect::Value() : results[0];
    if constexpr (std::is_base_of_v<engine::Object, C>) {
        if (first.GetKind() == reflect::Value::Kind::Object)
            if (auto* object = dynamic_cast<C*>(first.AsObject().Get())) return *object;
    } else if constexpr (reflect::Described<C>) {
        if (first.GetKind() == reflect::Value::Kind::Boxed) {
            const reflect::Boxed& box = first.AsBoxed();
            if (box.ptr && box.cls && box.cls->IsA(&reflect::InfoOf<C>())) {
                auto& held = heldResults<Ptr>;
                held.push_back(box.ptr);
                if (held.size() > kHeldResults) held.pop_front();
                return *static_cast<C*>(box.cls->Upcast(box.ptr.get(), &reflect::InfoOf<C>()));
            }
        }
    }
    throw ScriptError("the patch of " + std::string(accessor) + " returned no " +
                      std::string(reflect::Description<C>::kName));
}
}  // namespace detail

template <auto Ptr, class Self, class... A>
decltype(auto) CallPatch(reflect::PatchSlot& slot, Self* self, A&&... args) {
    reflect::ValueList in;
    in.push_back(SelfValue(self));
    return detail::Call<typename detail::SigOf<decltype(Ptr)>::type>::Run(slot, std::move(in),
                                                                          std::forward<A>(args)...);
}

template <auto Ptr, class... A>
decltype(auto) CallStaticPatch(reflect::PatchSlot& slot, A&&... args) {
    return detail::Call<typename detail::SigOf<decltype(Ptr)>::type>::Run(slot, reflect::ValueList{},
                                                                          std::forward<A>(args)...);
}

// A patched accessor that hands out a reference: the object of the patch's first result.
template <auto Ptr, class Self>
decltype(auto) CallRefPatch(reflect::PatchSlot& slot, Self* self, std::string_view accessor) {
    return detail::RefFromResult<Ptr>(detail::RunSlot(slot, {SelfValue(self)}), accessor);
}

template <auto Ptr>
decltype(auto) CallStaticRefPatch(reflect::PatchSlot& slot, std::string_view accessor) {
    return detail::RefFromResult<Ptr>(detail::RunSlot(slot, {}), accessor);
}

template <class C>
void CallCtorPatch(C* self) {
    reflect::PatchSlot& slot = reflect::CtorSlotOf<C>;
    if (slot.fn) detail::Call<void()>::Run(slot, reflect::ValueList{SelfValue(self)});
}

}  // namespace engine::script

#define HOTFIX_SELF_ std::remove_cv_t<std::remove_pointer_t<decltype(this)>>

#define HOTFIX(name, ...)                                                                                         \
    do {                                                                                                          \
        using HotfixSelf_ = HOTFIX_SELF_;                                                                         \
        if (auto& hotfixSlot_ = ::engine::reflect::SlotOf<&HotfixSelf_::name>; hotfixSlot_.fn) [[unlikely]]       \
            return ::engine::script::CallPatch<&HotfixSelf_::name>(hotfixSlot_, this __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)

#define HOTFIX_OVERLOAD(name, Sig, ...)                                                                             \
    do {                                                                                                            \
        using HotfixSelf_ = HOTFIX_SELF_;                                                                           \
        constexpr auto hotfixPtr_ = static_cast<::engine::reflect::MemFnPtr<HotfixSelf_, Sig>>(&HotfixSelf_::name); \
        if (auto& hotfixSlot_ = ::engine::reflect::SlotOf<hotfixPtr_>; hotfixSlot_.fn) [[unlikely]]                 \
            return ::engine::script::CallPatch<hotfixPtr_>(hotfixSlot_, this __VA_OPT__(, ) __VA_ARGS__);           \
    } while (0)

#define HOTFIX_STATIC(C, name, ...)                                                                     \
    do {                                                                                                \
        if (auto& hotfixSlot_ = ::engine::reflect::SlotOf<&C::name>; hotfixSlot_.fn) [[unlikely]]       \
            return ::engine::script::CallStaticPatch<&C::name>(hotfixSlot_ __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)

#define HOTFIX_ROUTINE(name, ...)                                                                           \
    if (auto& hotfixSlot_ = ::engine::reflect::SlotOf<&HOTFIX_SELF_::name>; hotfixSlot_.fn) [[unlikely]] {  \
        auto hotfixRoutine_ =                                                                               \
            ::engine::script::CallPatch<&HOTFIX_SELF_::name>(hotfixSlot_, this __VA_OPT__(, ) __VA_ARGS__); \
        co_await std::move(hotfixRoutine_);                                                                 \
        co_return;                                                                                          \
    }

#define HOTFIX_CTOR() ::engine::script::CallCtorPatch(this)

#define HOTFIX_ACCESSOR(name)                                                                                \
    do {                                                                                                     \
        if (auto& hotfixSlot_ = ::engine::reflect::SlotOf<&HOTFIX_SELF_::name>; hotfixSlot_.fn) [[unlikely]] \
            return ::engine::script::CallRefPatch<&HOTFIX_SELF_::name>(hotfixSlot_, this, #name);            \
    } while (0)

#define HOTFIX_STATIC_ACCESSOR(C, name)                                                           \
    do {                                                                                          \
        if (auto& hotfixSlot_ = ::engine::reflect::SlotOf<&C::name>; hotfixSlot_.fn) [[unlikely]] \
            return ::engine::script::CallStaticRefPatch<&C::name>(hotfixSlot_, #C "." #name);     \
    } while (0)
