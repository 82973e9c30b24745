/*
 * Turns records into JSON and back by recursion over their types. ToJson and FromJson choose a
 * branch at compile time for described records, ordered maps, vectors and plain values, and call
 * themselves for the members or elements. The read and write functions wrap them and turn
 * exceptions into a warning and false, while ToJson and FromJson called directly let exceptions
 * through. The file versions go through the string versions, so both follow the same rules.
 */
#pragma once
// Reads and writes described records as JSON texts and files: members by name in the order of the description,
// missing members left at their defaults, unknown ones skipped; files are compact UTF-8 with a byte-order mark.
// Include only from source files: it brings in the whole JSON library.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/Log.h"
#include "game/content/updater/OrderedMap.h"

namespace game::bundlekit {

class JsonExtension {
public:
    // dump throws on strings that are not valid UTF-8; str is then none and does not keep an older
    // text.
    template <class T>
    static bool WriteToString(const T& record, std::optional<std::string>& str) {
        try {
            str = ToJson(record).dump();
            return true;
        } catch (const std::exception& e) {
            str.reset();
            engine::Log::Warning(e.what());
            return false;
        }
    }

    template <class T>
    static bool WriteToFile(const T& record, const std::string& fileName) {
        std::optional<std::string> text;
        if (!WriteToString(record, text)) return false;
        return WriteTextWithMark(fileName, *text);
    }

    // Parses into a fresh record and moves it over data at the end, so a failure half-way leaves
    // data as it was. Members absent from the text therefore get the defaults of T, not the values
    // data had before.
    template <class T>
    static bool ReadFromString(T& data, const std::string& str) {
        if (str.empty()) return false;
        try {
            T fresh{};
            FromJson(nlohmann::ordered_json::parse(WithoutMark(str)), fresh);
            data = std::move(fresh);
            return true;
        } catch (const std::exception& e) {
            engine::Log::Warning(e.what());
            return false;
        }
    }

    template <class T>
    static bool ReadFormFile(T& data, const std::string& fileName) {
        if (fileName.empty()) return false;
        std::optional<std::string> text = ReadText(fileName);
        if (!text) return false;
        // A file holding just the byte-order mark is not empty here; the parser in ReadFromString
        // refuses it.
        if (text->empty()) {
            engine::Log::Warning(fmt::format("{} is empty", fileName));
            return false;
        }
        return ReadFromString(data, *text);
    }

    template <class T>
    static nlohmann::ordered_json ToJson(const T& v) {
        using J = nlohmann::ordered_json;
        if constexpr (engine::reflect::Described<T>) {
            // Starting as an object makes a record without members come out as {}, where a default
            // J would be null. The map and list branches below do the same for their empty cases.
            J out = J::object();
            engine::reflect::ForEachField(
                v, [&](std::string_view name, const auto& field) { out[std::string(name)] = ToJson(field); });
            return out;
        } else if constexpr (IsOrderedMap<T>::value) {
            J out = J::object();
            for (const auto& [key, value] : v) out[key] = ToJson(value);
            return out;
        } else if constexpr (IsVector<T>::value) {
            J out = J::array();
            for (const auto& e : v) out.push_back(ToJson(e));
            return out;
        } else {
            return J(v);
        }
    }

    // Fills v in place and throws on a wrong kind of value, so v may be left half filled; the
    // fresh record in ReadFromString keeps that from its callers.
    template <class T>
    static void FromJson(const nlohmann::ordered_json& j, T& v) {
        if constexpr (engine::reflect::Described<T>) {
            if (!j.is_object()) throw std::runtime_error("expected an object");
            engine::reflect::ForEachField(v, [&](std::string_view name, auto& field) {
                auto it = j.find(std::string(name));
                // A null member keeps its default, like a missing one. Null elements of a map or
                // list are not skipped: where a record is wanted they throw.
                if (it != j.end() && !it->is_null()) FromJson(*it, field);
            });
        } else if constexpr (IsOrderedMap<T>::value) {
            if (!j.is_object()) throw std::runtime_error("expected an object");
            for (auto it = j.begin(); it != j.end(); ++it) FromJson(it.value(), v[it.key()]);
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) throw std::runtime_error("expected an array");
            // Default elements are dropped, so a list that starts as {1, 2} and is read from [5]
            // ends as {5}. The ordered map above is not cleared and keeps default entries that the
            // text does not name.
            v.clear();
            for (const auto& e : j) {
                v.emplace_back();
                FromJson(e, v.back());
            }
        } else {
            // Numbers are converted to the field's type, so 3.7 read into an int becomes 3; a
            // string in its place throws.
            v = j.get<T>();
        }
    }

    // The text of a file, or none (with a warning) when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& fileName);
    // Creates the file's folder and replaces the file with the UTF-8 byte-order mark and the text.
    static bool WriteTextWithMark(const std::string& fileName, const std::string& text);
    static std::string WithoutMark(const std::string& text);

private:
    // These traits let ToJson and FromJson recognise a container by its type: false in general,
    // true only for the specialisation that follows.
    template <class T>
    struct IsOrderedMap : std::false_type {};
    template <class V>
    struct IsOrderedMap<OrderedMap<V>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class V>
    struct IsVector<std::vector<V>> : std::true_type {};
};

}  // namespace game::bundlekit
