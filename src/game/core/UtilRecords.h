/*
 * Fills C++ records from JSON text by walking the members that reflection lists for the target
 * type. FromJson parses the text and hands the root to ReadRecord, which looks up each data member
 * by name and passes the value found to ReadValue. ReadValue picks a conversion from the field's
 * type at compile time and calls itself for list elements and ReadRecord for nested records. A
 * path string grows along the way, so an error can say where it arose. FromJson lets errors out,
 * while LoadJson logs them and returns null.
 */
#pragma once
// The JSON reader of described records, used by Util::FromJson and Util::LoadJson: each key that
// names a field sets that field, keys without a field are ignored and fields without a key (or with
// a null) keep their defaults. Lists keep the text's order; a nested record held by shared pointer
// stays none unless the text has it. A value of the wrong kind throws JsonRecordError naming the key.
//
//     auto reply = Util::FromJson<UserInfoSS>(text);   // one reader for every described record
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/core/Util.h"

// A type of its own, so a caller can tell a value of the wrong kind from text that isn't JSON, for
// which the parser throws its own exceptions.
class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace json_record {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class E>
struct IsShared<std::shared_ptr<E>> : std::true_type {};

// Declared ahead because ReadValue and ReadRecord call each other.
template <class T>
void ReadRecord(const Util::Json& j, T& out, const std::string& where);

[[noreturn]] inline void WrongKind(const Util::Json& j, const char* expected, const std::string& where) {
    throw JsonRecordError("\"" + where + "\": expected " + expected + ", found " + j.type_name());
}

template <class F>
void ReadValue(const Util::Json& j, F& out, const std::string& where) {
    using Json = Util::Json;
    // Must come before the integer branch: bool is an integral type too and would otherwise accept
    // 0 and 1.
    if constexpr (std::is_same_v<F, bool>) {
        if (!j.is_boolean()) WrongKind(j, "true or false", where);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
        using I = std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>, std::type_identity<F>>::type;
        // A number written with a fraction part passes if that part is zero: 3.0 is read as 3,
        // while 3.5 throws.
        long double v = 0;
        if (j.is_number_integer())
            v = static_cast<long double>(j.get<int64_t>());
        else if (j.is_number_unsigned())
            v = static_cast<long double>(j.get<uint64_t>());
        else if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<int64_t>(j.get<double>())))
            v = static_cast<long double>(j.get<double>());
        else
            WrongKind(j, "a whole number", where);
        // The limits are those of the field's type, or of an enum's underlying type, so 300 for an
        // int8_t throws. An enum's number isn't checked against its named values.
        if (v < static_cast<long double>(std::numeric_limits<I>::min()) ||
            v > static_cast<long double>(std::numeric_limits<I>::max()))
            WrongKind(j, "a number in range", where);
        out = static_cast<F>(static_cast<I>(v));
    } else if constexpr (std::is_floating_point_v<F>) {
        if (!j.is_number()) WrongKind(j, "a number", where);
        out = static_cast<F>(j.get<double>());
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) WrongKind(j, "a text", where);
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<F, Json>) {
        out = j;
    } else if constexpr (IsVector<F>::value) {
        if (!j.is_array()) WrongKind(j, "a list", where);
        // Built aside and moved in at the end, so a bad element leaves the field as it was. A null
        // element becomes a default value and keeps its place.
        F list;
        list.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename F::value_type e{};
            if (!j[i].is_null()) ReadValue(j[i], e, where + "[" + std::to_string(i) + "]");
            list.push_back(std::move(e));
        }
        out = std::move(list);
    } else if constexpr (IsShared<F>::value) {
        // A new record replaces what the pointer held, so absent keys get the type's defaults. A
        // record held by value, in the last branch, is filled in place and keeps what its owner
        // had set.
        auto made = std::make_shared<typename F::element_type>();
        ReadRecord(j, *made, where);
        out = std::move(made);
    } else {
        static_assert(engine::reflect::Described<F>, "a record field must be a value, a list or a described record");
        ReadRecord(j, out, where);
    }
}

template <class T>
void ReadRecord(const Util::Json& j, T& out, const std::string& where) {
    if (!j.is_object()) WrongKind(j, "an object", where.empty() ? std::string("reply") : where);
    engine::reflect::ForEachMember<T>([&](const auto& m) {
        // Described methods and static members are passed over; only per-object fields can be set
        // through out.*ptr.
        if constexpr (std::is_member_object_pointer_v<std::remove_cvref_t<decltype(m.ptr)>>) {
            auto it = j.find(std::string(m.name));
            if (it == j.end() || it->is_null()) return;
            // The path names the spot in an error: "items" at the top, then "items[2]" from the
            // list branch, then "items[2].id".
            std::string key = where.empty() ? std::string(m.name) : where + "." + std::string(m.name);
            ReadValue(*it, out.*(m.ptr), key);
        }
    });
}

}  // namespace json_record

// T must be default constructible. The record is filled locally, so a throw never hands out a
// half-filled one. A root of null throws as well, since ReadRecord wants an object.
template <class T>
T Util::FromJson(std::string_view json) {
    Json j = Json::parse(json);
    T out{};
    json_record::ReadRecord(j, out, "");
    return out;
}

// Tries the name as given, then with ".json" added; an empty file counts as missing in both cases.
// Failures of reading, parsing or field kinds all end in a log entry and a null pointer, which
// callers must check.
template <class T>
std::shared_ptr<T> Util::LoadJson(const std::string& filename) {
    try {
        std::string text = ReadAllBytes(GetPackagedAssetsPath() + filename);
        if (text.empty()) text = ReadAllBytes(GetPackagedAssetsPath() + filename + ".json");
        if (text.empty()) throw std::runtime_error("no such resource");
        return std::make_shared<T>(FromJson<T>(text));
    } catch (const std::exception& e) {
        LogError("loadJson exception:<" + filename + ">" + e.what() + "\n");
        return nullptr;
    }
}
