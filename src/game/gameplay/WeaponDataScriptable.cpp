#include "game/gameplay/WeaponDataScriptable.h"

#include <charconv>
#include <memory>
#include <sstream>

#include "engine/storage/Bundle.h"
#include "engine/storage/BundleAssets.h"

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

uint32_t Unsigned(const std::string& cell) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() ? value : 0;
}

// Table entries can be made into the weapon table; the plain text stays their default.
[[maybe_unused]] const bool registered = [] {
    engine::storage::BundleAssets::RegisterMaker(
        std::string(engine::storage::BundleAssets::kTable), typeid(WeaponDataScriptable),
        [](const engine::storage::Bundle&,
           const engine::storage::Bundle::Entry& entry) -> std::shared_ptr<engine::Object> {
            auto table = std::make_shared<WeaponDataScriptable>();
            table->SetName(entry.name);
            table->weaponDatas = WeaponDataScriptable::ParseCsv(std::string(entry.bytes.begin(), entry.bytes.end()));
            return table;
        });
    return true;
}();

}  // namespace

std::vector<WeaponData> WeaponDataScriptable::ParseCsv(const std::string& text) {
    std::vector<WeaponData> rows;
    std::istringstream in(text);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ',')) cells.push_back(Trim(cell));
        bool empty = true;
        for (const auto& c : cells) empty = empty && c.empty();
        if (empty) continue;
        cells.resize(3);
        rows.push_back({Unsigned(cells[0]), cells[1], Unsigned(cells[2])});
    }
    return rows;
}
