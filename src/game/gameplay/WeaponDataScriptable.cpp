/*
 * Turns the CSV asset into weapon rows and hands out the table in play. OfGame prefers the asset
 * named by DataManager and caches its parsed form by text; without an asset it returns what Use
 * installed. Both paths return a plain pointer into storage owned here, so callers should fetch it
 * anew instead of keeping it.
 */
#include "game/gameplay/WeaponDataScriptable.h"

#include <charconv>
#include <string>

#include "engine/storage/TextAsset.h"
#include "game/webservices/DataManager.h"

namespace {

std::shared_ptr<const WeaponDataScriptable>& Installed() {
    static std::shared_ptr<const WeaponDataScriptable> table;
    return table;
}

// Stripping the carriage return lets files with Windows line ends parse, since lines are split at
// the newline alone.
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r");
    size_t e = s.find_last_not_of(" \t\r");
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

// The whole cell must be a number that fits: "12" gives 12, while "12a", "-3", an empty cell or an
// overflow gives 0.
uint32_t Unsigned(const std::string& cell) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size() ? value : 0;
}

}  // namespace

WeaponDataScriptable WeaponDataScriptable::ReadCsv(std::string_view text) {
    WeaponDataScriptable out;
    bool header = true;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // The last line may lack its newline; the end is then the text's size, and the next
        // position ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        size_t from = 0;
        // Splits at every comma, with no quoting, so a name cannot contain one. The line "3, knife
        // ,5" gives "3", "knife" and "5".
        while (true) {
            size_t comma = line.find(',', from);
            cells.push_back(
                Trim(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        bool empty = true;
        for (const auto& c : cells) empty = empty && c.empty();
        if (empty) continue;
        // Pads a short row with empty cells, which read as 0 or an empty name, and drops extra
        // columns; the indexing below relies on it.
        cells.resize(3);
        out.weaponDatas.push_back({Unsigned(cells[0]), cells[1], Unsigned(cells[2])});
    }
    return out;
}

const WeaponDataScriptable* WeaponDataScriptable::OfGame() {
    engine::storage::TextAsset* asset = DataManager::Instance ? DataManager::Instance->weaponData.Get() : nullptr;
    if (asset) {
        // Read again only when the asset changes.
        static std::string readText;
        static std::shared_ptr<const WeaponDataScriptable> read;
        std::string text = asset->text();
        // Compares the text itself, so an asset whose content changes is parsed again. The old
        // table is then released, and pointers returned earlier become invalid.
        if (!read || text != readText) {
            read = std::make_shared<const WeaponDataScriptable>(ReadCsv(text));
            readText = std::move(text);
        }
        return read.get();
    }
    return Installed().get();
}

// Replaces the shared owner; a pointer from OfGame to the previous table stays valid only while
// somebody else holds that table.
void WeaponDataScriptable::Use(std::shared_ptr<const WeaponDataScriptable> table) {
    Installed() = std::move(table);
}

DEFINE_DESCRIPTION(WeaponDataScriptable)
