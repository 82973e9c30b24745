/*
 * Turns C++ values into Value and back by picking a ValueTraits specialisation at compile time.
 * ToValue and FromValue are the way in: they strip const and reference from the type, then call
 * its To or From. Vectors, maps, optionals and functions call the same two for their parts, so
 * nested types work by recursion, and a container is convertible just when its parts are. From
 * throws ConversionError when the Value holds a kind the type cannot take.
 */
#pragma once
// How each C++ type crosses as a Value. A type with no traits here is not convertible: a member of
// that type can still be described, but not read or written by value.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Value.h"

namespace engine::reflect {

template <class T>
struct Description;  // specialised by DESCRIBE

// Holds once DESCRIBE has specialised Description for T, since the primary template is only
// declared and has no Members. The description must be visible before the first question about T:
// the answer must not change later in the program.
template <class T>
concept Described = requires {
    Description<T>::Members();
};

// The fallback for types that match nothing below. The second parameter is the slot for
// enable_if_t: a specialisation whose condition fails drops out quietly. Keep the conditions
// apart, because two equally specialised matches make a type ambiguous.
template <class T, class = void>
struct ValueTraits {
    static constexpr bool convertible = false;
};

template <class T>
inline constexpr bool Convertible = ValueTraits<std::remove_cvref_t<T>>::convertible;

// An inconvertible type gives none instead of a compile error, so generic code can call this for a
// member of whatever type.
template <class T>
Value ToValue(const T& v) {
    if constexpr (Convertible<T>) {
        return ValueTraits<std::remove_cvref_t<T>>::To(v);
    } else {
        return Value();
    }
}

template <class T>
T FromValue(const Value& v) {
    if constexpr (Convertible<T>) {
        return ValueTraits<std::remove_cvref_t<T>>::From(v);
    } else if constexpr (std::is_default_constructible_v<T>) {
        // None is accepted because ToValue gives none for such a type; the trip back then ends in
        // a default T. Anything else would be lost silently, so it throws.
        if (!v.IsNone()) throw ConversionError("this type does not cross as a value");
        return T{};
    } else {
        // Without a default constructor there is no T to return, so even none throws here.
        throw ConversionError("this type does not cross as a value");
    }
}

template <>
struct ValueTraits<bool> {
    static constexpr bool convertible = true;
    static Value To(bool b) { return Value(b); }
    static bool From(const Value& v) { return v.AsBool(); }
};

// The cast to int64_t picks one Value constructor; an unsigned argument would otherwise be
// ambiguous between them. From narrows without a range check: 300 read as uint8_t arrives as 44.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool convertible = true;
    static Value To(T i) { return Value(static_cast<int64_t>(i)); }
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
};

// An enum crosses as its number, and From does not check that the number names an enumerator.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool convertible = true;
    static Value To(T e) { return Value(static_cast<int64_t>(e)); }
    static T From(const Value& v) { return static_cast<T>(v.AsInt()); }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool convertible = true;
    static Value To(T d) { return Value(static_cast<double>(d)); }
    static T From(const Value& v) { return static_cast<T>(v.AsNumber()); }
};

template <>
struct ValueTraits<std::string> {
    static constexpr bool convertible = true;
    static Value To(const std::string& s) { return Value(s); }
    // Other kinds are taken in their readable form: 5 becomes "5", true becomes "True" and none
    // becomes empty text.
    static std::string From(const Value& v) { return v.GetKind() == Value::Kind::Text ? v.AsText() : v.ToText(); }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr bool convertible = true;
    static Value To(const Ref<T>& r) { return Value(Ref<engine::Object>(r.Object_())); }
    // None and an empty object reference both give an empty Ref; an object of another class
    // throws, so a wrong binding is not mistaken for an unset one.
    static Ref<T> From(const Value& v) {
        if (v.IsNone()) return {};
        auto o = v.AsObject();
        if (!o) return {};
        auto* t = dynamic_cast<T*>(o.Get());
        if (!t) throw ConversionError("object is not of the expected type");
        return Ref<T>(t);
    }
};

// Goes through the Ref traits for the same null and class checks. T must be a complete type here,
// because is_base_of has to see its bases.
template <class T>
struct ValueTraits<T*, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
    static constexpr bool convertible = true;
    static Value To(T* p) { return Value(Ref<engine::Object>(p)); }
    static T* From(const Value& v) { return ValueTraits<Ref<T>>::From(v).Get(); }
};

template <class T>
struct ValueTraits<std::vector<T>, std::enable_if_t<Convertible<T>>> {
    static constexpr bool convertible = true;
    // The elements are copied in both directions, so a later change to the list does not reach the
    // vector. None reads back as an empty vector, and one element that fails to convert fails the
    // whole list.
    static Value To(const std::vector<T>& list) {
        ValueList out;
        out.reserve(list.size());
        for (const auto& e : list) out.push_back(ToValue(e));
        return Value(std::move(out));
    }
    static std::vector<T> From(const Value& v) {
        std::vector<T> out;
        for (const auto& e : v.AsList()) out.push_back(FromValue<T>(e));
        return out;
    }
};

// A map crosses as a list of {key, value} pairs in key order; a script hands one back the same way.
template <class K, class V>
struct ValueTraits<std::map<K, V>, std::enable_if_t<Convertible<K> && Convertible<V>>> {
    static constexpr bool convertible = true;
    static Value To(const std::map<K, V>& map) {
        ValueList out;
        out.reserve(map.size());
        for (const auto& [k, v] : map) out.push_back(Value(ValueList{ToValue(k), ToValue(v)}));
        return Value(std::move(out));
    }
    static std::map<K, V> From(const Value& v) {
        std::map<K, V> out;
        for (const auto& pair : v.AsList()) {
            const ValueList& kv = pair.AsList();
            if (kv.size() != 2) throw ConversionError("a map entry is a pair of key and value");
            // When a key comes twice the last pair wins: {1, "a"}, {1, "b"} gives one entry, 1 to
            // "b". Using [] also means V needs a default constructor.
            out[FromValue<K>(kv[0])] = FromValue<V>(kv[1]);
        }
        return out;
    }
};

// A value that may be none crosses as none or as its value.
template <class T>
struct ValueTraits<std::optional<T>, std::enable_if_t<Convertible<T>>> {
    static constexpr bool convertible = true;
    static Value To(const std::optional<T>& v) { return v ? ToValue(*v) : Value(); }
    static std::optional<T> From(const Value& v) {
        // None is tested before T sees it, so an optional vector becomes nullopt and not an empty
        // vector. For an optional of an optional, an empty inner one comes back as an empty outer
        // one.
        if (v.IsNone()) return std::nullopt;
        return FromValue<T>(v);
    }
};

template <>
struct ValueTraits<Value> {
    static constexpr bool convertible = true;
    static Value To(const Value& v) { return v; }
    static Value From(const Value& v) { return v; }
};

template <class R, class... A>
struct ValueTraits<std::function<R(A...)>> {
    static constexpr bool convertible = true;
    static Value To(const std::function<R(A...)>& f) {
        // An empty function crosses as none, so From gives an empty one back and the receiver can
        // test for it before calling.
        if (!f) return Value();
        return Value(Function(
            [f](std::span<const Value> args) -> ValueList { return Call(f, args, std::index_sequence_for<A...>{}); }));
    }
    static std::function<R(A...)> From(const Value& v) {
        if (v.IsNone()) return {};
        auto fn = v.FunctionPtr();
        if (!fn) throw ConversionError("expected a function");
        // The lambda shares ownership of the callable, so it can outlive the Value it came from.
        return [fn](A... a) -> R {
            ValueList args{ToValue(a)...};
            ValueList results = (*fn)(args);
            if constexpr (!std::is_void_v<R>) {
                // Only the first result is used. With no results R is read from none, which gives
                // 0 for an int and empty text for a string.
                return FromValue<R>(results.empty() ? Value() : results[0]);
            }
        };
    }

private:
    template <size_t... I>
    static ValueList Call(const std::function<R(A...)>& f, std::span<const Value> args, std::index_sequence<I...>) {
        // Missing arguments are read as none and extra ones are ignored: a function of int and
        // string called with just 7 gets 7 and "".
        auto arg = [&](size_t i) { return i < args.size() ? args[i] : Value(); };
        if constexpr (std::is_void_v<R>) {
            f(FromValue<std::remove_cvref_t<A>>(arg(I))...);
            return {};
        } else {
            return {ToValue(f(FromValue<std::remove_cvref_t<A>>(arg(I))...))};
        }
    }
};

// Described value classes (records, vectors, colours) cross as a shared copy.
template <class T>
struct ValueTraits<
    T, std::enable_if_t<Described<T> && !std::is_base_of_v<engine::Object, T> && std::is_copy_constructible_v<T>>> {
    // Object classes are kept out because they cross by Ref or pointer, never as a copy.
    static constexpr bool convertible = true;
    static Value To(const T& v);
    static T From(const Value& v);
};

// Described records held by shared pointer cross by reference.
template <class T>
struct ValueTraits<std::shared_ptr<T>, std::enable_if_t<Described<T> && !std::is_base_of_v<engine::Object, T>>> {
    // No copy constructor is asked for, so a record that cannot be copied can still cross this
    // way.
    static constexpr bool convertible = true;
    static Value To(const std::shared_ptr<T>& p);
    static std::shared_ptr<T> From(const Value& v);
};

}  // namespace engine::reflect
