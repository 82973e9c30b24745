#pragma once
// The field kinds of wire structures: fixed texts and arrays that carry their length in their type,
// and the compile-time wire width of every kind, so that a structure's size is checked where it is
// declared.
//
// A wire structure is a plain struct with `static constexpr bool kWide` (its texts are UTF-16LE when
// true, narrow otherwise) and a DESCRIBE of its fields in wire order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/socket/ProtocolNamespaces.h"

// A text that may be absent, as records hold it.
using OptText = std::optional<std::string>;
// An array that may be absent; copies share it.
template <class T>
using SharedArray = std::shared_ptr<std::vector<T>>;

// A text field of N characters (2N bytes when wide, N when narrow); absent until set or read.
template <size_t N>
struct FixedText : OptText {
    static constexpr size_t kLength = N;
    using OptText::OptText;
    using OptText::operator=;
    FixedText() = default;
};

// An array field of N elements; absent until set or read.
template <class T, size_t N>
struct FixedArray : SharedArray<T> {
    static constexpr size_t kLength = N;
    using Element = T;
    using SharedArray<T>::SharedArray;
    using SharedArray<T>::operator=;
    FixedArray() = default;
    FixedArray(SharedArray<T> items) : SharedArray<T>(std::move(items)) {}  // NOLINT
    // A new array of N elements (zeros unless given).
    static FixedArray Make(std::vector<T> items = std::vector<T>(N)) {
        return FixedArray(std::make_shared<std::vector<T>>(std::move(items)));
    }
};

namespace wire {

template <class T>
struct IsFixedText : std::false_type {};
template <size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

template <class T>
struct IsFixedArray : std::false_type {};
template <class T, size_t N>
struct IsFixedArray<FixedArray<T, N>> : std::true_type {};

template <class T>
concept WireStruct = engine::reflect::Described<T> && requires {
    { T::kWide } -> std::convertible_to<bool>;
};

template <class T>
inline constexpr bool IsNumber = (std::is_integral_v<T> || std::is_floating_point_v<T>)&&!std::is_same_v<T, bool> &&
                                 !std::is_same_v<T, char> && !std::is_same_v<T, int8_t>;

template <class T>
constexpr size_t WireSize();

// Bytes that a field of type F takes in a structure whose texts are wide or not. Kinds that the
// codec refuses (booleans, characters, signed bytes, arrays of texts) take none; no structure has one.
template <class F>
constexpr size_t FieldWidth(bool wide) {
    if constexpr (IsFixedText<F>::value) {
        return F::kLength * (wide ? 2 : 1);
    } else if constexpr (IsFixedArray<F>::value) {
        using E = typename F::Element;
        if constexpr (IsNumber<E>)
            return F::kLength * sizeof(E);
        else if constexpr (WireStruct<E>)
            return F::kLength * WireSize<E>();
        else
            return 0;
    } else if constexpr (std::is_enum_v<F>) {
        return 4;
    } else if constexpr (IsNumber<F>) {
        return sizeof(F);
    } else if constexpr (WireStruct<F>) {
        return WireSize<F>();
    } else {
        return 0;
    }
}

// The sum of the field widths: structures are packed, with no padding anywhere.
template <class T>
constexpr size_t WireSize() {
    size_t total = 0;
    engine::reflect::ForEachMember<T>([&](const auto& m) {
        using P = std::remove_cvref_t<decltype(m.ptr)>;
        if constexpr (std::is_member_object_pointer_v<P>) {
            using F = std::remove_cvref_t<decltype(std::declval<T&>().*(m.ptr))>;
            total += FieldWidth<F>(T::kWide);
        }
    });
    return total;
}

}  // namespace wire
