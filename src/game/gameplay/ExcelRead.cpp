/*
 * Unpacks a workbook, follows its internal references to the first worksheet and turns that sheet
 * into a dense grid of texts, from which records are made. ReadExcel goes from the workbook part
 * through the relationships to the sheet, loading the shared strings first because cells refer to
 * them by index. Cells are placed by their references, and rows are padded to one width at the
 * end. Unreadable XML or a missing required part throws, while a missing string table or an
 * unusable number only yields empty text or 0. The CSV reader in Data uses IsEmptyRow and
 * ToFruitData too.
 */
#include "game/gameplay/ExcelRead.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/storage/ZipEntries.h"

namespace {

pugi::xml_document ParseEntry(const engine::storage::ZipEntries& zip, const std::string& name, bool required) {
    pugi::xml_document doc;
    auto bytes = zip.Read(name);
    if (!bytes) {
        if (required) throw std::runtime_error("the workbook has no " + name);
        // An absent optional part gives an empty document, in which later lookups simply find
        // nothing.
        return doc;
    }
    if (!doc.load_buffer(bytes->data(), bytes->size()))
        throw std::runtime_error("the workbook's " + name + " is no readable XML");
    return doc;
}

// Local names, whatever prefix the writer chose for the spreadsheet namespace.
const char* Local(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// The node passed in may be null: a null pugixml node has no children, so nested calls on a
// missing element end in another null node instead of failing.
pugi::xml_node Child(pugi::xml_node node, const char* local) {
    for (pugi::xml_node c : node.children())
        if (std::strcmp(Local(c.name()), local) == 0) return c;
    return {};
}

const char* Attribute(pugi::xml_node node, const char* local) {
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(Local(a.name()), local) == 0) return a.value();
    return "";
}

// The text of a string item: its own text, or its rich-text runs joined; phonetic runs left out.
void GatherText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node c : node.children()) {
        const char* n = Local(c.name());
        if (std::strcmp(n, "rPh") == 0) continue;
        if (std::strcmp(n, "t") == 0) {
            out += c.text().get();
        } else {
            GatherText(c, out);
        }
    }
}

// "xl/" + target, or the target itself when it starts at the package's root.
std::string PartPath(const std::string& target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    return "xl/" + target;
}

// The column of a reference such as "AB12" (0-based), -1 when it has no letters.
int ColumnOf(const char* ref) {
    int col = 0;
    bool any = false;
    for (; *ref && std::isalpha(static_cast<unsigned char>(*ref)); ++ref) {
        // Letters count as base 26 with A as 1, not 0: "AB" gives 1 * 26 + 2 = 28, and the return
        // below makes it column 27.
        col = col * 26 + (std::toupper(static_cast<unsigned char>(*ref)) - 'A' + 1);
        any = true;
        // Tested at every letter, so a long run of letters returns before the int can overflow.
        if (col > (1 << 20)) return -1;  // beyond any sheet's width
    }
    return any ? col - 1 : -1;
}

// Takes a bare row number or a full cell reference: "12" and "AB12" both give 11. No digits, zero
// or anything above 1048576 gives -1.
int RowOf(const char* ref) {
    while (*ref && std::isalpha(static_cast<unsigned char>(*ref))) ++ref;
    long r = std::strtol(ref, nullptr, 10);
    return r > 0 && r <= (1 << 20) ? static_cast<int>(r) - 1 : -1;
}

}  // namespace

std::vector<ExcelRead::Row> ExcelRead::ReadExcel(const std::string& filePath, int& columnNum, int& rowNum) {
    engine::storage::ZipEntries zip(filePath);
    pugi::xml_document workbook = ParseEntry(zip, "xl/workbook.xml", true);
    pugi::xml_document rels = ParseEntry(zip, "xl/_rels/workbook.xml.rels", true);

    pugi::xml_node sheets = Child(Child(workbook, "workbook"), "sheets");
    pugi::xml_node first = Child(sheets, "sheet");
    if (!first) throw std::runtime_error("the workbook has no worksheet");
    // The comparison drops the prefix but respects case, so "r:id" matches while the sheet's
    // "sheetId" does not.
    std::string sheetId = Attribute(first, "id");

    std::string sheetPath, stringsPath;
    for (pugi::xml_node r : Child(rels, "Relationships").children()) {
        std::string type = Attribute(r, "Type");
        if (Attribute(r, "Id") == sheetId) sheetPath = PartPath(Attribute(r, "Target"));
        // Only the last 14 characters are compared, so the namespace address in front of them may
        // vary.
        if (type.size() >= 14 && type.compare(type.size() - 14, 14, "/sharedStrings") == 0)
            stringsPath = PartPath(Attribute(r, "Target"));
    }
    if (sheetPath.empty()) throw std::runtime_error("the workbook's first worksheet is missing");

    std::vector<std::string> shared;
    if (!stringsPath.empty()) {
        pugi::xml_document strings = ParseEntry(zip, stringsPath, false);
        for (pugi::xml_node si : Child(strings, "sst").children()) {
            if (std::strcmp(Local(si.name()), "si") != 0) continue;
            std::string text;
            GatherText(si, text);
            // Items without text are pushed as well, since leaving one out would shift the index
            // of those after it.
            shared.push_back(std::move(text));
        }
    }

    pugi::xml_document sheet = ParseEntry(zip, sheetPath, true);
    pugi::xml_node data = Child(Child(sheet, "worksheet"), "sheetData");
    std::vector<Row> rows;
    int width = 0;
    int nextRow = 0;
    for (pugi::xml_node row : data.children()) {
        if (std::strcmp(Local(row.name()), "row") != 0) continue;
        const char* r = Attribute(row, "r");
        // A row without a number follows the one before it, and the first such row is row 0.
        // Numbers that skip ahead leave empty rows in the result.
        int rowIndex = *r ? RowOf(r) : nextRow;
        if (rowIndex < 0) throw std::runtime_error("a worksheet row has a bad number");
        nextRow = rowIndex + 1;
        int nextCol = 0;
        for (pugi::xml_node c : row.children()) {
            if (std::strcmp(Local(c.name()), "c") != 0) continue;
            const char* ref = Attribute(c, "r");
            int col = *ref ? ColumnOf(ref) : nextCol;
            if (col < 0) throw std::runtime_error("a worksheet cell has a bad reference");
            nextCol = col + 1;
            std::string type = Attribute(c, "t");
            std::string text;
            if (type == "inlineStr") {
                GatherText(Child(c, "is"), text);
            } else {
                text = Child(c, "v").text().get();
                if (type == "s") {
                    size_t i = static_cast<size_t>(std::strtoul(text.c_str(), nullptr, 10));
                    // The cell's value is an index into the shared strings; one beyond the list
                    // reads as empty and the cell is then skipped.
                    text = i < shared.size() ? shared[i] : std::string();
                }
            }
            // Cells without text stop here, so they add neither rows nor width, even when they
            // stand beyond the last filled cell.
            if (text.empty()) continue;
            if (static_cast<int>(rows.size()) <= rowIndex) rows.resize(rowIndex + 1);
            // Taken only after the resize above, which may move the rows in memory.
            Row& cells = rows[rowIndex];
            if (static_cast<int>(cells.size()) <= col) cells.resize(col + 1);
            cells[col] = std::move(text);
            width = std::max(width, col + 1);
        }
    }
    // The full width is known only after the last row, so shorter rows and the gaps between rows
    // are filled up here.
    for (Row& cells : rows) cells.resize(width);
    columnNum = width;
    rowNum = static_cast<int>(rows.size());
    return rows;
}

// A cell holding only spaces counts as filled. A row without cells, or a columnNum of 0, counts as
// empty.
bool ExcelRead::IsEmptyRow(const Row& row, int columnNum) {
    for (int i = 0; i < columnNum && i < static_cast<int>(row.size()); ++i)
        if (!row[i].empty()) return false;
    return true;
}

namespace {

// Rows 1 to rowNum - 1 of the first sheet, empty ones skipped, each made into a record.
template <class Record>
std::vector<Record> ReadRecords(const std::string& filePath, Record (*make)(const ExcelRead::Row&)) {
    int columns = 0, count = 0;
    std::vector<ExcelRead::Row> rows = ExcelRead::ReadExcel(filePath, columns, count);
    std::vector<Record> out;
    for (int i = 1; i < count; ++i) {
        if (ExcelRead::IsEmptyRow(rows[i], columns)) continue;
        out.push_back(make(rows[i]));
    }
    return out;
}

}  // namespace

std::vector<FruitData> ExcelRead::ReadFruitDataExcel(const std::string& filePath) {
    return ReadRecords(filePath, &ToFruitData);
}

std::vector<WeaponData> ExcelRead::ReadWaponDatasExcel(const std::string& filePath) {
    return ReadRecords(filePath, &ToWeaponData);
}

WeaponData ExcelRead::ToWeaponData(const Row& cells) {
    WeaponData w;
    w._weaponNum = cells.size() > 0 ? ToUnsigned(cells[0]) : 0;
    w._weaponName = cells.size() > 1 ? cells[1] : std::string();
    w._adCount = cells.size() > 2 ? ToUnsigned(cells[2]) : 0;
    return w;
}

FruitData ExcelRead::ToFruitData(const Row& cells) {
    // Rows may be shorter than eight cells, as CSV lines are not padded; a missing cell reads 0.
    auto at = [&](size_t i) { return i < cells.size() ? ToUnsigned(cells[i]) : 0u; };
    FruitData d;
    d.level = at(0);
    d.round = at(1);
    d.rotaryProbability = at(2);
    d.upProbability = at(3);
    d.roundPerBoom = at(4);
    d.commonBoomProbability = at(5);
    d.redPackageBoomProbability = at(6);
    d.levelBoomCount = at(7);
    return d;
}

// Blanks around the number and one leading plus are accepted, so " +42 " gives 42, while "-1",
// "4.0" and an empty cell give 0.
uint32_t ExcelRead::ToUnsigned(const std::string& cell) {
    size_t from = cell.find_first_not_of(" \t\r\n");
    if (from == std::string::npos) return 0;
    size_t to = cell.find_last_not_of(" \t\r\n");
    if (cell[from] == '+') ++from;
    // A lone "+" leaves nothing behind the sign.
    if (from > to) return 0;
    uint64_t value = 0;
    for (size_t i = from; i <= to; ++i) {
        char ch = cell[i];
        if (ch < '0' || ch > '9') return 0;
        value = value * 10 + static_cast<uint64_t>(ch - '0');
        // The limit is checked after each digit, so value is at most 4294967295 before the next
        // multiplication and the 64-bit sum cannot wrap. "4294967296" gives 0 rather than a
        // cut-off number.
        if (value > 0xffffffffull) return 0;
    }
    return static_cast<uint32_t>(value);
}

DEFINE_DESCRIPTION(ExcelRead)
