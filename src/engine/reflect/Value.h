#pragma once
// Value is the one shape in which a described member crosses to templates, scripts, messages,
// JSON and button bindings: no library's types appear here, so every floor can use it.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine::reflect {

struct ClassInfo;
class Value;
using ValueList = std::vector<Value>;
// A callable across the boundary: arguments in, results out (a script function, a C++ callback).
using Function = std::function<ValueList(std::span<const Value>)>;

// A described value that is not an Object: a record, a vector, a colour. The storage is shared,
// so a script that changes a field of a record it was handed changes that record.
struct Boxed {
    std::shared_ptr<void> ptr;
    const ClassInfo* cls = nullptr;
};

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    enum class Kind { None, Bool, Int, Number, Text, Object, Boxed, List, Function };

    Value() = default;
    Value(bool b) : v_(b) {}                                                     // NOLINT
    Value(int i) : v_(int64_t{i}) {}                                             // NOLINT
    Value(int64_t i) : v_(i) {}                                                  // NOLINT
    Value(double d) : v_(d) {}                                                   // NOLINT
    Value(const char* s) : v_(std::string(s)) {}                                 // NOLINT
    Value(std::string s) : v_(std::move(s)) {}                                   // NOLINT
    Value(Ref<engine::Object> o) : v_(std::move(o)) {}                           // NOLINT
    Value(Boxed b) : v_(std::move(b)) {}                                         // NOLINT
    Value(ValueList list) : v_(std::make_shared<ValueList>(std::move(list))) {}  // NOLINT
    Value(Function f) : v_(std::make_shared<Function>(std::move(f))) {}          // NOLINT

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }

    bool AsBool() const;
    int64_t AsInt() const;
    double AsNumber() const;
    const std::string& AsText() const;
    Ref<engine::Object> AsObject() const;
    const Boxed& AsBoxed() const;
    const ValueList& AsList() const;
    const Function& AsFunction() const;
    std::shared_ptr<Function> FunctionPtr() const;

    // The value as a person reads it: True/False, numbers, texts as they stand.
    std::string ToText() const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Ref<engine::Object>, Boxed,
                 std::shared_ptr<ValueList>, std::shared_ptr<Function>>
        v_;
};

}  // namespace engine::reflect
