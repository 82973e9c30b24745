#pragma once
// The codec between wire structures and bytes: one generic reader and one generic writer that walk
// a structure's description, field by field in wire order. No structure has conversion code of its
// own.
//
// Failures are thrown to the caller: std::out_of_range when the input ends inside a number, a
// number array or a nested structure; std::invalid_argument for a kind that a direction does not
// handle, and "PushByteArray Exception" for a length beyond the input.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/socket/ByteBufferPool.h"
#include "game/socket/TextEncoding.h"
#include "game/socket/WireTypes.h"

namespace wire::detail {

// The eight number kinds that BytesToValue and ValueToBytes handle.
template <class N>
inline constexpr bool IsPlainNumber =
    std::is_same_v<N, int16_t> || std::is_same_v<N, uint16_t> || std::is_same_v<N, int32_t> ||
    std::is_same_v<N, uint32_t> || std::is_same_v<N, int64_t> || std::is_same_v<N, uint64_t> ||
    std::is_same_v<N, float> || std::is_same_v<N, double>;

// A readable name of a field's type, for error texts.
template <class F>
std::string TypeName() {
    if constexpr (IsFixedText<F>::value) {
        return "text(" + std::to_string(F::kLength) + ")";
    } else if constexpr (IsFixedArray<F>::value) {
        return TypeName<typename F::Element>() + "[" + std::to_string(F::kLength) + "]";
    } else if constexpr (std::is_same_v<F, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<F, char>) {
        return "char";
    } else if constexpr (std::is_floating_point_v<F>) {
        return sizeof(F) == 4 ? "float32" : "float64";
    } else if constexpr (std::is_integral_v<F>) {
        return std::string(std::is_signed_v<F> ? "int" : "uint") + std::to_string(8 * sizeof(F));
    } else if constexpr (std::is_enum_v<F>) {
        return "enum";
    } else if constexpr (engine::reflect::Described<F>) {
        return std::string(engine::reflect::Description<F>::kName);
    } else {
        return "object";
    }
}

[[noreturn]] void ThrowShortInput(std::string_view field);
[[noreturn]] void ThrowUnreadable(std::string_view typeName);
[[noreturn]] void ThrowUnwritable(std::string_view typeName);

template <class N>
N LoadLittleEndian(const uint8_t* p) {
    if constexpr (sizeof(N) == 1) {
        return static_cast<N>(*p);
    } else {
        std::array<uint8_t, sizeof(N)> raw;
        std::memcpy(raw.data(), p, sizeof(N));
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
        N value;
        std::memcpy(&value, raw.data(), sizeof(N));
        return value;
    }
}

template <class N>
std::array<uint8_t, sizeof(N)> StoreLittleEndian(N value) {
    std::array<uint8_t, sizeof(N)> raw;
    std::memcpy(raw.data(), &value, sizeof(N));
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
    return raw;
}

// Reading: a cursor over the input that never passes its end.
struct Cursor {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    size_t Remain() const { return bytes.size() - at; }
};

template <class N>
N ReadNumber(Cursor& c, std::string_view field) {
    if (c.Remain() < sizeof(N)) ThrowShortInput(field);
    N value = LoadLittleEndian<N>(c.bytes.data() + c.at);
    c.at += sizeof(N);
    return value;
}

template <class T>
void ReadStruct(Cursor& c, T& out);

template <class F>
void ReadField(Cursor& c, F& field, bool wide, std::string_view name) {
    if constexpr (IsFixedText<F>::value) {
        size_t count = std::min(F::kLength * (wide ? 2 : 1), c.Remain());
        if (count == 0) return;  // Nothing taken: the text stays absent.
        auto bytes = c.bytes.subspan(c.at, count);
        c.at += count;
        if (wide) {
            field = text::Utf16LeToUtf8(bytes, true);
        } else {
            std::string decoded = text::Gb2312ToUtf8(bytes);
            field = decoded.substr(0, decoded.find('\0'));
        }
    } else if constexpr (IsFixedArray<F>::value) {
        using E = typename F::Element;
        if constexpr (std::is_same_v<E, uint8_t>) {
            if (c.Remain() < F::kLength) {
                field = F::Make({});
                return;
            }
            field = F::Make(std::vector<uint8_t>(c.bytes.begin() + c.at, c.bytes.begin() + c.at + F::kLength));
            c.at += F::kLength;
        } else if constexpr (IsNumber<E>) {
            std::vector<E> items(F::kLength);
            for (auto& item : items) item = ReadNumber<E>(c, name);
            field = F::Make(std::move(items));
        } else if constexpr (WireStruct<E>) {
            std::vector<E> items(F::kLength);
            for (auto& item : items) {
                if (c.Remain() < WireSize<E>()) ThrowShortInput(name);
                ReadStruct(c, item);
            }
            field = F::Make(std::move(items));
        } else {
            ThrowUnreadable(TypeName<F>());
        }
    } else if constexpr (IsNumber<F>) {
        // A single byte is read like any number: with no input left the read fails.
        field = ReadNumber<F>(c, name);
    } else if constexpr (WireStruct<F>) {
        if (c.Remain() < WireSize<F>()) ThrowShortInput(name);
        ReadStruct(c, field);
    } else {
        ThrowUnreadable(TypeName<F>());
    }
}

template <class T>
void ReadStruct(Cursor& c, T& out) {
    engine::reflect::ForEachField(out,
                                  [&](std::string_view name, auto& field) { ReadField(c, field, T::kWide, name); });
}

template <class T>
void WriteStruct(ByteBuffer& buffer, const T& value);

template <class F>
void WriteField(ByteBuffer& buffer, const F& field, bool wide) {
    if constexpr (IsFixedText<F>::value) {
        std::string_view value = field ? std::string_view(*field) : std::string_view();
        if (wide) {
            std::u16string units = text::Utf8ToUtf16(value);
            if (units.size() > F::kLength) units.resize(F::kLength);
            units.resize(F::kLength, u'\0');
            buffer.PutByteArray(text::Utf16ToLeBytes(units));
        } else {
            std::vector<uint8_t> bytes(value.begin(), value.end());
            bytes.resize(F::kLength, 0);
            buffer.PutByteArray(bytes);
        }
    } else if constexpr (IsFixedArray<F>::value) {
        using E = typename F::Element;
        size_t have = field ? std::min(field->size(), F::kLength) : 0;
        if constexpr (std::is_same_v<E, uint8_t>) {
            std::vector<uint8_t> bytes(F::kLength, 0);
            if (have) std::copy_n(field->begin(), have, bytes.begin());
            buffer.PutByteArray(bytes);
        } else if constexpr (std::is_same_v<E, uint32_t>) {
            // Unlike the other numbers, these follow the buffer's byte order.
            for (size_t i = 0; i < F::kLength; ++i) buffer.PutInt(i < have ? (*field)[i] : 0);
        } else {
            ThrowUnwritable(TypeName<F>());
        }
    } else if constexpr (std::is_enum_v<F>) {
        buffer.PutByteArray(StoreLittleEndian(static_cast<int32_t>(field)));
    } else if constexpr (IsNumber<F>) {
        buffer.PutByteArray(StoreLittleEndian(field));
    } else if constexpr (WireStruct<F>) {
        WriteStruct(buffer, field);
    } else {
        ThrowUnwritable(TypeName<F>());
    }
}

template <class T>
void WriteStruct(ByteBuffer& buffer, const T& value) {
    engine::reflect::ForEachField(value,
                                  [&](std::string_view, const auto& field) { WriteField(buffer, field, T::kWide); });
}

// The fixed length declared with a field of T (0 for a field without one or an unknown name).
template <class T>
int DeclaredLength(std::string_view fieldName) {
    int length = 0;
    engine::reflect::ForEachMember<T>([&](const auto& m) {
        using P = std::remove_cvref_t<decltype(m.ptr)>;
        if constexpr (std::is_member_object_pointer_v<P>) {
            using F = std::remove_cvref_t<decltype(std::declval<T&>().*(m.ptr))>;
            if constexpr (IsFixedText<F>::value || IsFixedArray<F>::value)
                if (m.name == fieldName) length = static_cast<int>(F::kLength);
        }
    });
    return length;
}

int CachedLength(std::type_index type, std::string_view fieldName, int (*lookup)(std::string_view));

}  // namespace wire::detail

namespace com::Drovik::Pardix::Services::Utility {

class GameConvert {
public:
    GameConvert() = delete;

    // A T read from the first `length` bytes of data; bytes after the last field are not looked at.
    template <wire::WireStruct T>
    static T ByteToStruct(std::span<const uint8_t> data, int length) {
        auto buffer = ByteBufferPool::PopPacket();
        T out{};
        try {
            buffer->PushByteArray(data, 0, length);
            wire::detail::Cursor cursor{buffer->Stored(), 0};
            wire::detail::ReadStruct(cursor, out);
        } catch (...) {
            ByteBufferPool::DropPacket(std::move(buffer));
            throw;
        }
        ByteBufferPool::DropPacket(std::move(buffer));
        return out;
    }

    template <wire::WireStruct T>
    static T ByteToStruct(std::span<const uint8_t> data) {
        return ByteToStruct<T>(data, static_cast<int>(std::min<size_t>(data.size(), INT32_MAX)));
    }

    // Exactly the bytes written for the value.
    template <wire::WireStruct T>
    static std::vector<uint8_t> StructToByteArray(const T& value) {
        PooledByteBuffer buffer;
        wire::detail::WriteStruct(*buffer, value);
        return buffer->ToByteArray();
    }

    // A T laid out in one step from the first wire-size bytes; fewer bytes fail.
    template <wire::WireStruct T>
    static T BytesToStuct(std::span<const uint8_t> data) {
        if (data.size() < wire::WireSize<T>())
            throw std::invalid_argument("fewer bytes than the structure's wire size");
        T out{};
        wire::detail::Cursor cursor{data.first(wire::WireSize<T>()), 0};
        wire::detail::ReadStruct(cursor, out);
        return out;
    }

    // A number from the buffer's read position (little-endian); fails when fewer bytes remain. No
    // value, and nothing taken, for a type that is not one of the eight number kinds.
    template <class N>
    static std::optional<N> BytesToValue(ByteBuffer& buffer) {
        if constexpr (!wire::detail::IsPlainNumber<N>) {
            return std::nullopt;
        } else {
            if (buffer.Position() < 0 || buffer.RemainLength() < static_cast<int>(sizeof(N)))
                throw std::out_of_range("fewer bytes left than the number's width");
            N value = wire::detail::LoadLittleEndian<N>(buffer.Stored().data() + buffer.Position());
            buffer.SetPosition(buffer.Position() + static_cast<int>(sizeof(N)));
            return value;
        }
    }

    // The number's little-endian bytes; none for a type that is not one of the eight number kinds.
    template <class N>
    static std::optional<std::vector<uint8_t>> ValueToBytes(N value) {
        if constexpr (!wire::detail::IsPlainNumber<N>) {
            return std::nullopt;
        } else {
            auto raw = wire::detail::StoreLittleEndian(value);
            return std::vector<uint8_t>(raw.begin(), raw.end());
        }
    }

    // The fixed length of a field of T, looked up once and then served from a shared cache.
    template <wire::WireStruct T>
    static int GetSizeConstOfMarshal(std::string_view fieldName) {
        return wire::detail::CachedLength(typeid(T), fieldName, &wire::detail::DeclaredLength<T>);
    }
};

}  // namespace com::Drovik::Pardix::Services::Utility
