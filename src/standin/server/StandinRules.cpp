/*
 * Turns YAML text into a JSON tree and answers typed lookups in it. Load reads the bytes and hands
 * them to FromYaml, where Convert walks the parsed nodes and Scalar gives each plain leaf its
 * type. The typed getters go through Require and At, so an absent rule or one of the wrong kind
 * ends in an error that names the origin and the pointer.
 */
#include "standin/server/StandinRules.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace standin {
namespace {

using Json = StandinRules::Json;

// yaml-cpp tags an untyped plain scalar "?", so a quoted "12" leaves at the first test as text.
// The integer test must precede the number test, whose pattern matches 12 as well; 1.0 fails the
// first and becomes a double.
Json Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    if (node.Tag() != "?") return text;  // quoted, or tagged explicitly: text as written
    // The empty last alternative makes an empty plain scalar null.
    static const std::regex kNull("~|null|Null|NULL|");
    static const std::regex kTrue("true|True|TRUE");
    static const std::regex kFalse("false|False|FALSE");
    static const std::regex kInteger("[-+]?[0-9]+");
    static const std::regex kNumber("[-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?");
    if (std::regex_match(text, kNull)) return nullptr;
    if (std::regex_match(text, kTrue)) return true;
    if (std::regex_match(text, kFalse)) return false;
    if (std::regex_match(text, kInteger)) return std::stoll(text);
    if (std::regex_match(text, kNumber)) return std::stod(text);
    return text;
}

Json Convert(const YAML::Node& node) {
    switch (node.Type()) {
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            return nullptr;
        case YAML::NodeType::Scalar:
            return Scalar(node);
        case YAML::NodeType::Sequence: {
            Json list = Json::array();
            for (const auto& item : node) list.push_back(Convert(item));
            return list;
        }
        case YAML::NodeType::Map: {
            Json object = Json::object();
            // Keys are read as text, so a key written 1 is stored as "1"; the ordered JSON type
            // keeps them in insertion order.
            for (const auto& entry : node) object[entry.first.as<std::string>()] = Convert(entry.second);
            return object;
        }
    }
    return nullptr;
}

bool IsKind(const Json& value, std::string_view kind) {
    if (kind == "object") return value.is_object();
    if (kind == "array") return value.is_array();
    // 2.0 is no "integer", while a whole number also passes as "number".
    if (kind == "integer") return value.is_number_integer();
    if (kind == "number") return value.is_number();
    if (kind == "text") return value.is_string();
    if (kind == "flag") return value.is_boolean();
    throw std::logic_error(fmt::format("unknown kind {}", kind));
}

}  // namespace

StandinRules StandinRules::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read the stand-in rules {}", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    return FromYaml(text.str(), file.string());
}

StandinRules StandinRules::FromYaml(const std::string& text, const std::string& origin) {
    StandinRules rules;
    rules.origin = origin;
    try {
        rules.root = Convert(YAML::Load(text));
    } catch (const YAML::Exception& e) {
        throw std::runtime_error(fmt::format("{}:{}: {}", origin, e.mark.line + 1, e.msg));
    }
    // Empty text parses to null and is refused here, like a list or a lone scalar.
    if (!rules.root.is_object()) throw std::runtime_error(fmt::format("{}: not a map of rules", origin));
    return rules;
}

const Json& StandinRules::At(std::string_view pointer) const {
    // Testing with contains first gives an absent value our own message instead of the library's
    // exception. The reference returned points into root and lasts no longer than that tree.
    Json::json_pointer at{std::string(pointer)};
    if (!root.contains(at)) throw std::runtime_error(fmt::format("{}: no rule {}", origin, pointer));
    return root.at(at);
}

void StandinRules::Require(std::string_view pointer, std::string_view kind) const {
    if (!IsKind(At(pointer), kind))
        throw std::runtime_error(fmt::format("{}: rule {} is no {}", origin, pointer, kind));
}

int64_t StandinRules::Integer(std::string_view pointer) const {
    Require(pointer, "integer");
    return At(pointer).get<int64_t>();
}

std::string StandinRules::Text(std::string_view pointer) const {
    Require(pointer, "text");
    return At(pointer).get<std::string>();
}

bool StandinRules::Flag(std::string_view pointer) const {
    Require(pointer, "flag");
    return At(pointer).get<bool>();
}

}  // namespace standin
