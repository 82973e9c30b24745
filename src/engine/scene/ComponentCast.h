#pragma once
// ComponentCast<T>(c) answers as dynamic_cast<T*>(c) does, for the walks that ask it of every
// component of a tree each frame (drawing, layout, hit tests, GetComponent). dynamic_cast climbs
// the class tree comparing type names on every call; yet for one complete class the answer, and
// where T sits inside it, never change. So each class is asked once per thread and remembered.
// The classes here use no virtual inheritance, which would make that place depend on the object.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace detail {
template <class T>
struct CastAnswers {
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    const std::type_info* lastType = nullptr;
    std::ptrdiff_t lastOffset = kNotOne;
    std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
};
}  // namespace detail

template <class T, class From>
T* ComponentCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    using Answers = detail::CastAnswers<std::remove_cv_t<T>>;
    static thread_local Answers answers;
    const std::type_info* type = &typeid(*from);
    std::ptrdiff_t offset;
    if (type == answers.lastType) {
        offset = answers.lastOffset;
    } else {
        auto it = answers.offsets.find(type);
        if (it == answers.offsets.end()) {
            T* cast = dynamic_cast<T*>(from);
            offset =
                cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from) : Answers::kNotOne;
            answers.offsets.emplace(type, offset);
        } else {
            offset = it->second;
        }
        answers.lastType = type;
        answers.lastOffset = offset;
    }
    if (offset == Answers::kNotOne) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + offset);
}

}  // namespace engine
