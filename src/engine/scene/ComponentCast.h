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
#include <vector>

namespace engine {

namespace detail {
// Type to offset, open addressing on the type's address: the walks ask this millions of times a
// second, where a node-based map's division and pointer chase showed in profiles.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;

    std::ptrdiff_t Find(const std::type_info* type) const {
        if (slots_.empty()) return kUnknown;
        for (size_t i = Home(type);; i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].type == type) return slots_[i].offset;
            if (!slots_[i].type) return kUnknown;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        size_t i = Home(type);
        while (slots_[i].type && slots_[i].type != type) i = (i + 1) & (slots_.size() - 1);
        if (!slots_[i].type) ++used_;
        slots_[i] = {type, offset};
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    size_t Home(const std::type_info* type) const {
        uint64_t h = (reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> 32) & (slots_.size() - 1);
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 32 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& s : old)
            if (s.type) Add(s.type, s.offset);
    }
    std::vector<Slot> slots_;
    size_t used_ = 0;
};

template <class T>
struct CastAnswers {
    static constexpr std::ptrdiff_t kNotOne = CastTable::kNotOne;
    const std::type_info* lastType = nullptr;
    std::ptrdiff_t lastOffset = kNotOne;
    CastTable offsets;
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
        offset = answers.offsets.Find(type);
        if (offset == detail::CastTable::kUnknown) {
            T* cast = dynamic_cast<T*>(from);
            offset =
                cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from) : Answers::kNotOne;
            answers.offsets.Add(type, offset);
        }
        answers.lastType = type;
        answers.lastOffset = offset;
    }
    if (offset == Answers::kNotOne) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + offset);
}

}  // namespace engine
