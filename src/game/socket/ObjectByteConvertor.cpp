/*
 * Turns described objects into bytes and back without per-type code, by walking the fields that
 * the reflection layer lists. Going out, EncodeProtocolObject looks the type up by its type_index,
 * writes the preamble and lets EncodeObject and EncodeValue recurse into a Writer. Coming in,
 * BytesToObject checks the preamble, looks the type up by its name and lets DecodeObjectBody and
 * DecodeValue read from a Reader, with SkipValue passing over fields that the type lacks. Both
 * directions share one table, built once by Types() and not changed afterwards.
 */
#include "game/socket/ObjectByteConvertor.h"

#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "game/socket/ProtocolTypes.h"

namespace com::Drovik::Pardix::Services::Utility {
namespace {

constexpr char kMagic[] = {'P', 'S', 'O', 'B'};
constexpr uint8_t kVersion = 1;
// Unknown fields are skipped; this bounds how deeply nested such a field may be.
constexpr int kMaxSkipDepth = 32;

// These numbers are written into the bytes, so renumbering a kind changes the meaning of existing
// bytes. A new kind also needs a case in SkipValue.
enum Kind : uint8_t { None = 0, Flag = 1, Signed = 2, Unsigned = 3, Number = 4, Text = 5, List = 6, Object = 7 };

[[noreturn]] void Malformed(const std::string& why) {
    throw std::invalid_argument("object bytes: " + why);
}

class Writer {
public:
    void Byte(uint8_t b) { out.push_back(b); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Str(std::string_view s) {
        // The length goes first so that Reader::Str can check it before copying: "ab" becomes 02
        // 00 00 00 61 62.
        U32(static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> out;
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}
    uint8_t Byte() {
        Need(1);
        return bytes[at++];
    }
    uint32_t U32() {
        Need(4);
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t{bytes[at++]} << (8 * i);
        return v;
    }
    uint64_t U64() {
        Need(8);
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t{bytes[at++]} << (8 * i);
        return v;
    }
    std::string Str() {
        uint32_t n = U32();
        // Checked before the string is built, so a length of 4,000,000,000 in a short input is
        // refused instead of allocated.
        Need(n);
        std::string s(bytes.begin() + at, bytes.begin() + at + n);
        at += n;
        return s;
    }
    // A count of items that each take at least one byte cannot pass the bytes left.
    uint32_t Count() {
        uint32_t n = U32();
        if (n > bytes.size() - at) Malformed("count beyond the input");
        return n;
    }
    bool AtEnd() const { return at == bytes.size(); }

private:
    void Need(size_t n) {
        // at never passes size(), so this subtraction cannot wrap, whereas at + n could where
        // size_t has 32 bits.
        if (n > bytes.size() - at) Malformed("input ends early");
    }
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// Declared ahead because EncodeValue and EncodeObject call each other.
template <class T>
void EncodeObject(Writer& w, const T& value);

template <class F>
void EncodeValue(Writer& w, const F& v) {
    // bool has to be tested before the integer branches: it also counts as an unsigned integral
    // type and would be written as 8 bytes.
    if constexpr (std::is_same_v<F, bool>) {
        w.Byte(Flag);
        w.Byte(v ? 1 : 0);
    } else if constexpr (std::is_enum_v<F>) {
        w.Byte(Signed);
        w.U64(static_cast<uint64_t>(static_cast<int64_t>(v)));
    } else if constexpr (std::is_integral_v<F> && std::is_signed_v<F>) {
        w.Byte(Signed);
        // The value is widened with its sign, so -1 is eight FF bytes whatever the field's width.
        w.U64(static_cast<uint64_t>(static_cast<int64_t>(v)));
    } else if constexpr (std::is_integral_v<F>) {
        w.Byte(Unsigned);
        w.U64(v);
    } else if constexpr (std::is_floating_point_v<F>) {
        double d = v;
        uint64_t raw;
        std::memcpy(&raw, &d, sizeof raw);
        w.Byte(Number);
        w.U64(raw);
    } else if constexpr (std::is_base_of_v<OptText, F>) {
        // Texts are tested before the value_type branch, because an optional has a value_type too
        // and would be taken for a list.
        if (!v) return w.Byte(None);
        w.Byte(Text);
        w.Str(*v);
    } else if constexpr (requires { typename F::element_type; }) {
        // A pointer leaves no kind of its own: null is None, anything else is written as the
        // pointee. An array held by two fields is therefore written twice and comes back as two
        // arrays.
        if (!v) return w.Byte(None);
        EncodeValue(w, *v);
    } else if constexpr (requires { typename F::value_type; }) {
        w.Byte(List);
        w.U32(static_cast<uint32_t>(v.size()));
        for (const auto& item : v) EncodeValue(w, item);
    } else {
        EncodeObject(w, v);
    }
}

template <class T>
void EncodeObject(Writer& w, const T& value) {
    w.Byte(Object);
    w.Str(engine::reflect::Description<T>::kName);
    uint32_t count = 0;
    // The count precedes the fields in the bytes, so a first walk counts them and a second one
    // writes them.
    engine::reflect::ForEachField(value, [&](std::string_view, const auto&) { ++count; });
    w.U32(count);
    engine::reflect::ForEachField(value, [&](std::string_view name, const auto& field) {
        w.Str(name);
        EncodeValue(w, field);
    });
}

void SkipValue(Reader& r, uint8_t kind, int depth) {
    // The skipped field itself has depth 0, so a value inside 32 nested lists still passes and one
    // inside 33 throws. Without the limit, deep nesting in the input could exhaust the stack.
    if (depth > kMaxSkipDepth) Malformed("nested too deeply");
    switch (kind) {
        case None:
            return;
        case Flag:
            r.Byte();
            return;
        case Signed:
        case Unsigned:
        case Number:
            r.U64();
            return;
        case Text:
            r.Str();
            return;
        case List:
            for (uint32_t i = 0, n = r.Count(); i < n; ++i) SkipValue(r, r.Byte(), depth + 1);
            return;
        case Object:
            r.Str();
            for (uint32_t i = 0, n = r.Count(); i < n; ++i) {
                r.Str();
                SkipValue(r, r.Byte(), depth + 1);
            }
            return;
        default:
            Malformed("unknown kind " + std::to_string(kind));
    }
}

template <class T>
void DecodeObjectBody(Reader& r, T& out);

// The caller has already read the kind, because DecodeObjectBody must be able to hand the value to
// SkipValue when no field matches. The type of v selects the branch.
template <class F>
void DecodeValue(Reader& r, uint8_t kind, F& v) {
    auto expect = [&](uint8_t want) {
        if (kind != want) Malformed("a field of another kind");
    };
    if constexpr (std::is_same_v<F, bool>) {
        expect(Flag);
        v = r.Byte() != 0;
    } else if constexpr (std::is_enum_v<F>) {
        expect(Signed);
        v = static_cast<F>(static_cast<int64_t>(r.U64()));
    } else if constexpr (std::is_integral_v<F>) {
        // Either integer kind is accepted if the value fits, so a field may change its width or
        // signedness: Signed 200 goes into a uint8_t, while 300 or -1 throws.
        if (kind != Signed && kind != Unsigned) Malformed("a field of another kind");
        uint64_t raw = r.U64();
        bool fits = kind == Signed ? std::in_range<F>(static_cast<int64_t>(raw)) : std::in_range<F>(raw);
        if (!fits) Malformed("a number out of its field's range");
        v = kind == Signed ? static_cast<F>(static_cast<int64_t>(raw)) : static_cast<F>(raw);
    } else if constexpr (std::is_floating_point_v<F>) {
        expect(Number);
        uint64_t raw = r.U64();
        double d;
        std::memcpy(&d, &raw, sizeof d);
        v = static_cast<F>(d);
    } else if constexpr (std::is_base_of_v<OptText, F>) {
        if (kind == None) return void(v = std::nullopt);
        expect(Text);
        v = r.Str();
    } else if constexpr (requires { typename F::element_type; }) {
        if (kind == None) return void(v = F());
        auto items = std::make_shared<typename F::element_type>();
        DecodeValue(r, kind, *items);
        v = std::move(items);
    } else if constexpr (requires { typename F::value_type; }) {
        expect(List);
        // Matters when the bytes repeat a field's name: the later list replaces the earlier one
        // instead of being appended to it.
        v.clear();
        for (uint32_t i = 0, n = r.Count(); i < n; ++i) {
            typename F::value_type item{};
            DecodeValue(r, r.Byte(), item);
            v.push_back(std::move(item));
        }
    } else {
        expect(Object);
        // The field fixes a nested object's type, so the name is only compared. For the outermost
        // object BytesToObject uses the name to choose the type and goes straight to
        // DecodeObjectBody.
        if (r.Str() != engine::reflect::Description<F>::kName) Malformed("an object of another type");
        DecodeObjectBody(r, v);
    }
}

// Fields are matched by name, so their order in the bytes is free. A field missing from the bytes
// keeps the value it had in out, and where a name comes twice the later value stands.
template <class T>
void DecodeObjectBody(Reader& r, T& out) {
    for (uint32_t i = 0, n = r.Count(); i < n; ++i) {
        std::string name = r.Str();
        uint8_t kind = r.Byte();
        bool found = false;
        engine::reflect::ForEachField(out, [&](std::string_view field, auto& value) {
            // The walk goes on after a match; decoding a second field here would read bytes that
            // belong to the next entry.
            if (found || field != name) return;
            found = true;
            DecodeValue(r, kind, value);
        });
        if (!found) SkipValue(r, kind, 0);
    }
}

// The type-erased conversions of one type. encode casts its pointer unchecked, so the pointer must
// lead to an object of exactly that type.
struct TypeEntry {
    std::function<void(Writer&, const void*)> encode;
    std::function<engine::reflect::Boxed(Reader&)> decode;
};

// byName points into the nodes of byType. These stay in place when the map grows or is moved, but
// a copied table would still point into its source.
struct TypeTable {
    std::unordered_map<std::type_index, TypeEntry> byType;
    std::map<std::string, const TypeEntry*, std::less<>> byName;
};

template <class T>
void AddType(TypeTable& table) {
    engine::reflect::RegisterDescription<T>();
    TypeEntry entry;
    entry.encode = [](Writer& w, const void* object) { EncodeObject(w, *static_cast<const T*>(object)); };
    entry.decode = [](Reader& r) {
        auto object = std::make_shared<T>();
        DecodeObjectBody(r, *object);
        return engine::reflect::Boxed{object, &engine::reflect::InfoOf<T>()};
    };
    // A type that is added twice keeps its first entry, and so does a name.
    auto [it, added] = table.byType.emplace(typeid(T), std::move(entry));
    table.byName.emplace(std::string(engine::reflect::Description<T>::kName), &it->second);
}

// The tuple pointer serves only to deduce T; it is null and is not read.
template <class... T>
void AddTypes(TypeTable& table, std::tuple<T...>*) {
    (AddType<T>(table), ...);
}

// The protocol's types, also registered with the class registry so that they are known by name.
const TypeTable& Types() {
    static const TypeTable table = [] {
        TypeTable t;
        AddTypes(t, static_cast<wire::AllStructures*>(nullptr));
        AddTypes(t, static_cast<records::AllRecords*>(nullptr));
        return t;
    }();
    return table;
}

// Builds the table during static initialization, so that the types are registered even before the
// first conversion.
[[maybe_unused]] const bool typesRegistered = (Types(), true);

}  // namespace

namespace detail {

std::vector<uint8_t> EncodeProtocolObject(std::type_index type, const void* object) {
    auto it = Types().byType.find(type);
    if (it == Types().byType.end()) throw std::invalid_argument("not one of the protocol's types");
    Writer w;
    for (char c : kMagic) w.Byte(static_cast<uint8_t>(c));
    w.Byte(kVersion);
    it->second.encode(w, object);
    // w.out is a member, so a plain return would copy it.
    return std::move(w.out);
}

}  // namespace detail

engine::reflect::Boxed ObjectByteConvertor::BytesToObject(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    for (char c : kMagic)
        if (r.Byte() != static_cast<uint8_t>(c)) Malformed("not object bytes");
    if (r.Byte() != kVersion) Malformed("unknown version");
    if (r.Byte() != Object) Malformed("no object");
    std::string name = r.Str();
    auto it = Types().byName.find(name);
    if (it == Types().byName.end())
        throw std::invalid_argument("object bytes name a type that is not the protocol's: " + name);
    auto boxed = it->second->decode(r);
    // One buffer holds exactly one object; a complete object followed by more bytes is refused.
    if (!r.AtEnd()) Malformed("bytes after the object");
    return boxed;
}

}  // namespace com::Drovik::Pardix::Services::Utility
