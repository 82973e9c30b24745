/*
 * Reads a Value as the C++ type the caller wants, converting between some of the simple kinds and
 * throwing ConversionError with both kind names where it will not. None reads as false, 0, empty
 * text, a null object or an empty list, while AsBoxed and AsFunction throw on it.
 */
#include "engine/reflect/Value.h"

#include <fmt/format.h>

#include "engine/reflect/ClassInfo.h"

namespace engine::reflect {
namespace {
// Indexed by Kind, which GetKind takes straight from the variant's index. The enum, the variant's
// alternatives and these names must stay in the same order.
const char* KindName(Value::Kind k) {
    static const char* names[] = {"none", "bool", "int", "number", "text", "object", "record", "list", "function"};
    return names[static_cast<int>(k)];
}
[[noreturn]] void Mismatch(Value::Kind want, Value::Kind have) {
    throw ConversionError(fmt::format("expected {}, got {}", KindName(want), KindName(have)));
}
}  // namespace

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<int64_t>(&v_)) return *i != 0;
    if (IsNone()) return false;
    Mismatch(Kind::Bool, GetKind());
}

int64_t Value::AsInt() const {
    if (auto* i = std::get_if<int64_t>(&v_)) return *i;
    // The fraction is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* d = std::get_if<double>(&v_)) return static_cast<int64_t>(*d);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (IsNone()) return 0;
    Mismatch(Kind::Int, GetKind());
}

// Stricter than AsInt: a bool is a mismatch here.
double Value::AsNumber() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
    if (IsNone()) return 0;
    Mismatch(Kind::Number, GetKind());
}

// The reference points into this Value, so it lasts only while the Value lives unchanged. The
// static gives none something lasting to refer to.
const std::string& Value::AsText() const {
    static const std::string empty;
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    if (IsNone()) return empty;
    Mismatch(Kind::Text, GetKind());
}

Ref<engine::Object> Value::AsObject() const {
    if (auto* o = std::get_if<Ref<engine::Object>>(&v_)) return *o;
    if (IsNone()) return {};
    Mismatch(Kind::Object, GetKind());
}

const Boxed& Value::AsBoxed() const {
    if (auto* b = std::get_if<Boxed>(&v_)) return *b;
    Mismatch(Kind::Boxed, GetKind());
}

const ValueList& Value::AsList() const {
    static const ValueList empty;
    if (auto* l = std::get_if<std::shared_ptr<ValueList>>(&v_)) return **l;
    if (IsNone()) return empty;
    Mismatch(Kind::List, GetKind());
}

const Function& Value::AsFunction() const {
    if (auto* f = std::get_if<std::shared_ptr<Function>>(&v_)) return **f;
    Mismatch(Kind::Function, GetKind());
}

// Gives null for other kinds instead of throwing, and shares ownership so that the callable can be
// kept after the Value is gone.
std::shared_ptr<Function> Value::FunctionPtr() const {
    if (auto* f = std::get_if<std::shared_ptr<Function>>(&v_)) return *f;
    return nullptr;
}

std::string Value::ToText() const {
    switch (GetKind()) {
        case Kind::None:
            return "";
        case Kind::Bool:
            return AsBool() ? "True" : "False";
        case Kind::Int:
            return std::to_string(AsInt());
        case Kind::Number:
            // Prints the shortest digits that read back as the same double, so 0.1 gives "0.1".
            return fmt::format("{}", AsNumber());
        case Kind::Text:
            return AsText();
        case Kind::Object: {
            auto o = AsObject();
            return o ? o->GetName() : "null";
        }
        case Kind::Boxed:
            return AsBoxed().cls ? AsBoxed().cls->name : "record";
        case Kind::List: {
            std::string out;
            // Inner lists are flattened by the recursion: {1, {2, 3}} reads "1, 2, 3".
            for (auto& v : AsList()) out += (out.empty() ? "" : ", ") + v.ToText();
            return out;
        }
        case Kind::Function:
            return "function";
    }
    return "";
}

}  // namespace engine::reflect
