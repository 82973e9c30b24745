#include "engine/storage/BuildSettings.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {
std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> v;
    return v;
}
}  // namespace

void BuildSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    std::ostringstream ss;
    ss << in.rdbuf();
    LoadText(ss.str(), file.string());
}

void BuildSettings::LoadText(const std::string& text, const std::string& name) {
    toml::table table;
    try {
        table = toml::parse(text, name);
    } catch (const toml::parse_error& e) {
        throw std::runtime_error(fmt::format("{}:{}: {}", name, e.source().begin.line, e.description()));
    }
    for (auto& [key, node] : table) {
        std::string value;
        if (auto s = node.value<std::string>()) {
            value = *s;
        } else if (auto b = node.value_exact<bool>()) {
            value = *b ? "true" : "false";
        } else if (auto i = node.value_exact<int64_t>()) {
            value = std::to_string(*i);
        } else if (auto d = node.value_exact<double>()) {
            value = fmt::format("{}", *d);
        } else {
            throw std::runtime_error(
                fmt::format("{}: the setting {} must be a text, number or true/false", name, std::string(key.str())));
        }
        Values()[std::string(key.str())] = value;
    }
}

std::string BuildSettings::Get(const std::string& key, const std::string& fallback) {
    auto it = Values().find(key);
    return it == Values().end() ? fallback : it->second;
}

bool BuildSettings::Has(const std::string& key) {
    return Values().count(key) > 0;
}
void BuildSettings::Set(const std::string& key, std::string value) {
    Values()[key] = std::move(value);
}
void BuildSettings::Clear() {
    Values().clear();
}
const std::map<std::string, std::string>& BuildSettings::All() {
    return Values();
}

}  // namespace engine
