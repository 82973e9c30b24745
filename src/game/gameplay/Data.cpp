/*
 * Parses the level table from CSV text and hands out its rows. OfGame prefers the asset held by
 * DataManager and keeps the parsed result until the text differs; without an asset it falls back
 * on the table given to Use. RowOfLevel folds a level into the table's range, and Row takes such a
 * number, counted from 1.
 */
#include "game/gameplay/Data.h"

#include <string>

#include "engine/storage/TextAsset.h"
#include "game/gameplay/ExcelRead.h"
#include "game/webservices/DataManager.h"

namespace {
std::shared_ptr<const Data>& Installed() {
    static std::shared_ptr<const Data> table;
    return table;
}
}  // namespace

const FruitData* Data::Row(int rowNumber) const {
    if (rowNumber < 1 || rowNumber > static_cast<int>(fruitDatas.size())) return nullptr;
    return &fruitDatas[rowNumber - 1];
}

int Data::RowOfLevel(int level) {
    // Level 609 stays 609, 610 gives 609 % 609 + 1 = 1, and 1218 gives 609 again. Zero and
    // negative levels pass through unchanged, and Row answers them with null.
    if (level <= kTableRows) return level;
    return (level - 1) % kTableRows + 1;
}

Data Data::ReadCsv(std::string_view text) {
    Data out;
    bool header = true;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // On the last line this steps beyond the text, which ends the loop even when that line is
        // blank and skips the break below.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        size_t from = 0;
        while (true) {
            size_t comma = line.find(',', from);
            cells.emplace_back(
                line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
            if (comma == std::string_view::npos) break;
            from = comma + 1;
        }
        if (ExcelRead::IsEmptyRow(cells, static_cast<int>(cells.size()))) continue;
        out.fruitDatas.push_back(ExcelRead::ToFruitData(cells));
        if (end == text.size()) break;
    }
    return out;
}

const Data* Data::OfGame() {
    engine::storage::TextAsset* asset = DataManager::Instance ? DataManager::Instance->fruitData.Get() : nullptr;
    if (asset) {
        // Read again only when the asset changes: every cut and round asks for a row.
        static std::string readText;
        static std::shared_ptr<const Data> read;
        std::string text = asset->text();
        if (!read || text != readText) {
            read = std::make_shared<const Data>(ReadCsv(text));
            readText = std::move(text);
        }
        // The pointer holds only until a later call finds changed text and replaces the table, so
        // it should not be kept across calls.
        return read.get();
    }
    return Installed().get();
}

void Data::Use(std::shared_ptr<const Data> table) {
    Installed() = std::move(table);
}

DEFINE_DESCRIPTION(Data)
