// Util: JSON values and their conversions to the game's types.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/core/Util.h"

namespace {

using Json = Util::Json;

// Trims whitespace on both ends only. The casts to unsigned char are needed because std::isspace
// is undefined for negative char values, which bytes of UTF-8 text can be. Text that is all blanks
// gives an empty string.
std::string Trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// The one range gate for whole numbers. The test is written as a negated "inside the range", so a
// NaN, which fails every comparison, also throws instead of reaching the cast.
int CheckedInt(long double v) {
    if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
        throw std::overflow_error("value was either too large or too small for an int");
    return static_cast<int>(v);
}

// Accepts a base 10 integer with an optional sign and blanks around it. Text with the wrong form
// throws invalid_argument, while a number too big for an int throws overflow_error, so callers can
// tell the two apart.
int ParseInt(const std::string& text) {
    std::string t = Trimmed(text);
    size_t used = 0;
    long long v = 0;
    try {
        v = std::stoll(t, &used, 10);
    } catch (const std::out_of_range&) {
        // This handler must come before the general one, since std::out_of_range is itself a
        // std::exception and would otherwise be reported as a format error.
        throw std::overflow_error("value was either too large or too small for an int");
    } catch (const std::exception&) {
        throw std::invalid_argument(fmt::format("input string was not in a correct format: \"{}\"", text));
    }
    // std::stoll stops at the first character it can't use and reports success, so the count is
    // compared with the length: "12abc" and "12.5" use 2 of their characters and are refused.
    if (used != t.size() || t.empty())
        throw std::invalid_argument(fmt::format("input string was not in a correct format: \"{}\"", text));
    return CheckedInt(static_cast<long double>(v));
}

// The counterpart of ParseInt for fractions, with the same check that the whole text was used.
// Here a number outside the range of double is reported as a format error too.
double ParseNumber(const std::string& text) {
    std::string t = Trimmed(text);
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(t, &used);
    } catch (const std::exception&) {
        throw std::invalid_argument(fmt::format("input string was not in a correct format: \"{}\"", text));
    }
    if (used != t.size())
        throw std::invalid_argument(fmt::format("input string was not in a correct format: \"{}\"", text));
    return v;
}

// Ends the default branches of the converters below. Being noreturn, it lets those switches finish
// without a return value.
[[noreturn]] void Unconvertible(const Json& v, const char* to) {
    throw std::invalid_argument(fmt::format("cannot convert a JSON {} to {}", v.type_name(), to));
}

// Parses the text and checks its top-level kind through the given Json member function. The text
// "null" passes as a null value, so callers must test the result with IsNull before they read
// members; malformed text throws the parser's own exception.
Json ParseOf(const std::string& json, bool (Json::*is)() const noexcept, const char* what) {
    Json v = Json::parse(json);
    if (v.is_null()) return v;
    if (!(v.*is)()) throw std::invalid_argument(fmt::format("JSON {} where {} was expected", v.type_name(), what));
    return v;
}

}  // namespace

Util::Json Util::GetJsonObject(const std::string& json) {
    return ParseOf(json, &Json::is_object, "an object");
}

Util::Json Util::GetJsonArray(const std::string& json) {
    return ParseOf(json, &Json::is_array, "an array");
}

// Here a null document throws, because Member needs an object, while a null under the key is
// returned as null. The result is a copy, so it outlives the local document that v refers into.
Util::Json Util::GetJsonArrayWithKey(const std::string& json, const std::string& key) {
    Json obj = GetJsonObject(json);
    const Json& v = Member(obj, key);
    if (v.is_null()) return v;
    if (!v.is_array()) throw std::invalid_argument(fmt::format("member \"{}\" is not an array", key));
    return v;
}

bool Util::IsNull(const Json& obj) {
    return obj.is_null();
}

// Returns a reference into the given object, so that object must outlive the use of the result;
// don't pass a temporary and keep the reference. A value that is no object throws
// invalid_argument, a missing key out_of_range.
const Util::Json& Util::Member(const Json& object, const std::string& key) {
    if (!object.is_object()) throw std::invalid_argument(fmt::format("no object to read \"{}\" from", key));
    auto it = object.find(key);
    if (it == object.end()) throw std::out_of_range(fmt::format("the given key '{}' was not present", key));
    return *it;
}

bool Util::Has(const Json& object, const std::string& key) {
    return object.is_object() && object.contains(key);
}

// Keeps the length and positions of the array but replaces each element that is no object by null:
// [{"a":1},5] gives the object and then a null.
std::vector<Util::Json> Util::JsonArrayToList(const Json& obj) {
    if (!obj.is_array()) Unconvertible(obj, "a list");
    std::vector<Json> out;
    for (const auto& e : obj) out.push_back(e.is_object() ? e : Json());
    return out;
}

// False means only that the key is absent, and value is then left as it was. A key holding null
// gives true and 0, and a value that can't be converted still throws from GetInt.
bool Util::JsonTryGetInt(const Json& data, const std::string& key, int& value) {
    if (!Has(data, key)) return false;
    value = GetInt(data[key]);
    return true;
}

// Lenient conversion: null counts as 0, true as 1, and strings are parsed. Arrays and objects
// throw.
int Util::GetInt(const Json& val) {
    switch (val.type()) {
        case Json::value_t::null:
            return 0;
        case Json::value_t::boolean:
            return val.get<bool>() ? 1 : 0;
        case Json::value_t::number_integer:
            return CheckedInt(static_cast<long double>(val.get<int64_t>()));
        case Json::value_t::number_unsigned:
            return CheckedInt(static_cast<long double>(val.get<uint64_t>()));
        case Json::value_t::number_float: {
            // Halves go to the even neighbour.
            double d = val.get<double>();
            // Infinity and NaN are refused before rounding. Rounding then comes before the range
            // check, so 2147483647.4 still fits while 2147483647.5 rounds up and overflows. With
            // the default rounding mode 2.5 gives 2 and 3.5 gives 4.
            if (!std::isfinite(d)) throw std::overflow_error("value was either too large or too small for an int");
            return CheckedInt(std::nearbyint(d));
        }
        case Json::value_t::string:
            return ParseInt(val.get<std::string>());
        default:
            Unconvertible(val, "an int");
    }
}

int Util::GetInt(const std::string& str) {
    return ParseInt(str);
}

// Numbers are true unless zero. Strings must spell true or false, in any letter case and with
// blanks around them allowed, so the string "1" throws although the number 1 is true.
bool Util::GetBool(const Json& val) {
    switch (val.type()) {
        case Json::value_t::null:
            return false;
        case Json::value_t::boolean:
            return val.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return val.get<double>() != 0;
        case Json::value_t::string: {
            std::string t = Trimmed(val.get<std::string>());
            for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (t == "true") return true;
            if (t == "false") return false;
            throw std::invalid_argument(
                fmt::format("string was not recognized as a valid boolean: \"{}\"", val.get<std::string>()));
        }
        default:
            Unconvertible(val, "a bool");
    }
}

// Follows the rules of GetInt without the rounding and the int range; GetFloat narrows its result,
// so both take numeric strings as well.
double Util::GetDouble(const Json& val) {
    switch (val.type()) {
        case Json::value_t::null:
            return 0;
        case Json::value_t::boolean:
            return val.get<bool>() ? 1 : 0;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return val.get<double>();
        case Json::value_t::string:
            return ParseNumber(val.get<std::string>());
        default:
            Unconvertible(val, "a number");
    }
}

float Util::GetFloat(const Json& p_val) {
    return static_cast<float>(GetDouble(p_val));
}

// Arrays and objects come back as compact JSON text, and null as an empty string. Booleans are
// capitalised, so they differ from their JSON spelling, but GetBool reads them back because it
// ignores case.
std::string Util::GetString(const Json& val) {
    switch (val.type()) {
        case Json::value_t::null:
            return {};
        case Json::value_t::boolean:
            return val.get<bool>() ? "True" : "False";
        case Json::value_t::number_integer:
            return std::to_string(val.get<int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(val.get<uint64_t>());
        case Json::value_t::number_float:
            // Fifteen significant digits hide the binary tail of a double: 0.1 + 0.2 prints as
            // 0.3. A whole value loses its fraction, so 1.0 prints as 1.
            return fmt::format("{:.15g}", val.get<double>());
        case Json::value_t::string:
            return val.get<std::string>();
        default:
            return val.dump();
    }
}

// Anything but an array gives the zero vector, but an array with fewer than two elements throws
// from at(). Further elements are ignored.
engine::Vec2 Util::ParseVector2(const Json& obj) {
    if (!obj.is_array()) return {0, 0};
    return {GetFloat(obj.at(0)), GetFloat(obj.at(1))};
}

// Reads three components and drops z. The array must still hold all three, since ParseVector3Full
// reads the third before it is discarded.
engine::Vec2 Util::ParseVector3(const Json& obj) {
    if (!obj.is_array()) return {0, 0};
    engine::Vec3 v = ParseVector3Full(obj);
    return {v.x, v.y};
}

// Has no fallback of its own: at() throws for a value that is no array as well as for a short one.
engine::Vec3 Util::ParseVector3Full(const Json& json) {
    return {GetFloat(json.at(0)), GetFloat(json.at(1)), GetFloat(json.at(2))};
}

// Writes the form ParseVector2 reads. The floats are widened to double in the JSON value.
Util::Json Util::Vector2ToJson(engine::Vec2 v) {
    return Json::array({v.x, v.y});
}

Util::Json Util::Vector3ToJson(engine::Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

// Turns JSON into the reflection Value, recursively. Value has no object kind here, so an object
// becomes a list of [key, value] pairs in the object's order: {"a":1,"b":[2]} gives
// [["a",1],["b",[2]]]. Null becomes an empty Value.
engine::reflect::Value engine::reflect::ValueTraits<nlohmann::ordered_json>::To(const nlohmann::ordered_json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean:
            return Value(json.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return Value(json.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            // Unsigned numbers that fit int64_t stay exact integers. Larger ones become a double,
            // which may lose low digits, but the cast never wraps to a negative number.
            if (json.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return Value(static_cast<int64_t>(json.get<uint64_t>()));
            return Value(json.get<double>());
        case nlohmann::json::value_t::number_float:
            return Value(json.get<double>());
        case nlohmann::json::value_t::string:
            return Value(json.get<std::string>());
        case nlohmann::json::value_t::array: {
            ValueList out;
            out.reserve(json.size());
            for (const auto& e : json) out.push_back(To(e));
            return Value(std::move(out));
        }
        case nlohmann::json::value_t::object: {
            ValueList out;
            out.reserve(json.size());
            for (auto it = json.begin(); it != json.end(); ++it)
                out.push_back(Value(ValueList{Value(std::string(it.key())), To(it.value())}));
            return Value(std::move(out));
        }
        default:
            return Value();
    }
}

// The way back from To. Objects are recognised by shape alone, so the result depends on what a
// list holds and not on where it came from.
nlohmann::ordered_json engine::reflect::ValueTraits<nlohmann::ordered_json>::From(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::None:
            return nullptr;
        case Value::Kind::Bool:
            return value.AsBool();
        case Value::Kind::Int:
            return value.AsInt();
        case Value::Kind::Number:
            return value.AsNumber();
        case Value::Kind::Text:
            return value.AsText();
        case Value::Kind::List: {
            const ValueList& list = value.AsList();
            // A list is an object only if it is not empty and each element is a two-element list
            // that starts with text. So [["a",1]] becomes {"a":1}, [["a",1],2] stays an array, and
            // an empty list gives [], even if it began as an empty object.
            bool pairs = !list.empty() && std::all_of(list.begin(), list.end(), [](const Value& e) {
                return e.GetKind() == Value::Kind::List && e.AsList().size() == 2 &&
                       e.AsList()[0].GetKind() == Value::Kind::Text;
            });
            // The container's kind is fixed before the loop, so an empty list yields an empty
            // array and not null. In the object case a repeated key keeps the last value.
            nlohmann::ordered_json out = pairs ? nlohmann::ordered_json::object() : nlohmann::ordered_json::array();
            for (const Value& e : list) {
                if (pairs)
                    out[e.AsList()[0].AsText()] = From(e.AsList()[1]);
                else
                    out.push_back(From(e));
            }
            return out;
        }
        default:
            throw ConversionError("this value has no JSON form");
    }
}
