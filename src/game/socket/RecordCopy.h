#pragma once
// Copies the fields of one described class into the same-named fields of another, matched at
// compile time through both descriptions. Names match regardless of the case of their first letter,
// so a record's reliefGold takes a structure's ReliefGold.
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/reflect/Describe.h"

namespace records {
namespace detail {

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a.empty()) return a == b;
    return LowerAscii(a[0]) == LowerAscii(b[0]) && a.substr(1) == b.substr(1);
}

template <class T>
constexpr auto kMembers = engine::reflect::Description<T>::Members();

template <class T, size_t I>
constexpr bool IsField = std::is_member_object_pointer_v<std::remove_cvref_t<decltype(std::get<I>(kMembers<T>).ptr)>>;

template <class T, size_t I>
using FieldType = std::remove_cvref_t<decltype(std::declval<T&>().*(std::get<I>(kMembers<T>).ptr))>;

inline constexpr size_t kNone = static_cast<size_t>(-1);

template <class Dst, class Src, size_t I, size_t... J>
constexpr size_t FindSource(std::index_sequence<J...>) {
    constexpr std::string_view name = std::get<I>(kMembers<Dst>).name;
    size_t found = kNone;
    ((found == kNone && IsField<Src, J> && SameName(name, std::get<J>(kMembers<Src>).name) ? (found = J, 0) : 0), ...);
    return found;
}

// The index in Src's description of the field that Dst's field I takes its value from.
template <class Dst, class Src, size_t I>
constexpr size_t SourceOf() {
    return FindSource<Dst, Src, I>(std::make_index_sequence<std::tuple_size_v<decltype(kMembers<Src>)>>{});
}

// A wire number goes into a field of the same or a greater width, unchanged in value; texts and
// arrays go by assignment, which shares an array.
template <class D, class S>
void Assign(D& dst, const S& src) {
    if constexpr (std::is_integral_v<D> && std::is_integral_v<S>) {
        static_assert(sizeof(D) >= sizeof(S) && (std::is_signed_v<D> || !std::is_signed_v<S>),
                      "a same-named copy must keep every value");
        dst = static_cast<D>(src);
    } else {
        static_assert(std::is_assignable_v<D&, const S&>, "same-named fields of unrelated types");
        dst = src;
    }
}

}  // namespace detail

// True when every field of Dst has a same-named field in Src.
template <class Dst, class Src>
constexpr bool CoversAllFields() {
    using namespace detail;
    return []<size_t... I>(std::index_sequence<I...>) {
        return ((!IsField<Dst, I> || SourceOf<Dst, Src, I>() != kNone) && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(kMembers<Dst>)>>{});
}

// Sets each field of dst that has a same-named field in src; the others keep their values.
template <class Dst, class Src>
void CopySameNamed(Dst& dst, const Src& src) {
    using namespace detail;
    [&]<size_t... I>(std::index_sequence<I...>) {
        auto one = [&]<size_t K>(std::integral_constant<size_t, K>) {
            if constexpr (IsField<Dst, K>) {
                constexpr size_t from = SourceOf<Dst, Src, K>();
                if constexpr (from != kNone)
                    Assign(dst.*(std::get<K>(kMembers<Dst>).ptr), src.*(std::get<from>(kMembers<Src>).ptr));
            }
        };
        (one(std::integral_constant<size_t, I>{}), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(kMembers<Dst>)>>{});
}

// A new Dst with every field taken from the same-named field of src; all must exist.
template <class Dst, class Src>
Dst CopyAllFields(const Src& src) {
    static_assert(CoversAllFields<Dst, Src>(), "a field of the record has no same-named field in the structure");
    Dst dst{};
    CopySameNamed(dst, src);
    return dst;
}

}  // namespace records
