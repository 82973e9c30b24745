#include "game/socket/GameList.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

namespace com::Drovik::Pardix::Services::Data {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
Json ToJson(const T& value);

template <class F>
Json FieldJson(const F& field) {
    if constexpr (std::is_same_v<F, bool>) {
        return field;
    } else if constexpr (std::is_enum_v<F>) {
        return static_cast<int64_t>(field);
    } else if constexpr (std::is_arithmetic_v<F>) {
        return field;
    } else if constexpr (std::is_same_v<F, OptText>) {
        return field ? Json(*field) : Json(nullptr);
    } else if constexpr (requires { typename F::element_type; }) {
        if (!field) return nullptr;
        return FieldJson(*field);
    } else if constexpr (requires { typename F::value_type; }) {
        Json list = Json::array();
        for (const auto& item : field) list.push_back(FieldJson(item));
        return list;
    } else {
        return ToJson(field);
    }
}

// One member per described field, in the description's order.
template <class T>
Json ToJson(const T& value) {
    Json object = Json::object();
    engine::reflect::ForEachField(
        value, [&](std::string_view name, const auto& field) { object[std::string(name)] = FieldJson(field); });
    return object;
}

}  // namespace

void GameList::DumpToFile(const std::string& file) const {
    std::string text = ToJson(*this).dump();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write the lobby lists to " + file);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write the lobby lists to " + file);
}

}  // namespace com::Drovik::Pardix::Services::Data

DEFINE_DESCRIPTION(PardixData::GameList)
