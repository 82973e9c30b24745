// The sheet importer on workbooks written by another program (openpyxl) and by hand (inline
// strings), with sparse cells, blank rows and text where numbers belong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/gameplay/ExcelRead.h"

namespace {

// Builds small workbooks in a scratch folder, reads them back through the importer and compares
// both the raw text table and the typed records made from it. The workbooks come from Python
// scripts held as strings, which the fixture writes to disk and runs with the output path as their
// argument. The table is indexed by row and then column, both from zero, so cell H5 is
// table[4][7]. Cell-to-number conversion is tested apart, without the fixture, as it needs no
// files.
class ExcelReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep the folders of tests that run at the same time apart,
        // so one test's cleanup cannot delete another's workbook.
        dir =
            std::filesystem::temp_directory_path() / ("excelread-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs a Python script that writes `out`; false when Python or its package is missing.
    bool Python(const std::string& script, const std::filesystem::path& out) {
        std::filesystem::path file = dir / "make.py";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the interpreter starts.
        std::ofstream(file) << script;
        // Debian's interpreter, beside which python3-openpyxl is installed, before any other on the path.
        std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        // The quotes keep paths with spaces whole when the shell splits the command.
        std::string cmd = python + " '" + file.string() + "' '" + out.string() + "'";
        // A zero exit status is not enough: the script must also have left the workbook behind.
        return std::system(cmd.c_str()) == 0 && std::filesystem::exists(out);
    }

    std::filesystem::path dir;
};

// openpyxl writes strings as shared strings; the header row, a blank row and a sparse row.
const char* kOpenpyxl = R"(
import sys
from openpyxl import Workbook
wb = Workbook()
ws = wb.active
ws.title = "Levels"
ws.append(["level", "round", "rotaryProbability", "upProbability", "roundPerBoom", "commonBoomProbability",
           "redPackageBoomProbability", "levelBoomCount"])
ws.append([1, 2, 100, 50, 0, 70, 30, 0])
ws.append([2, "3", 90, 50, 1, 70, 30, 1])
# row 4 is left blank
ws["A5"] = 3
ws["H5"] = 2
ws["C5"] = "many"
ws["B5"] = " 4 "
other = wb.create_sheet("Second")
other["A1"] = "not read"
wb.save(sys.argv[1])
)";

TEST_F(ExcelReadTest, ReadsTheFirstSheetOfAnOpenpyxlWorkbook) {
    std::filesystem::path book = dir / "levels.xlsx";
    // A failed script stops the test here, since the reads below would have no workbook.
    ASSERT_TRUE(Python(kOpenpyxl, book)) << "python3-openpyxl is needed (packages.txt)";
    int columns = 0, rows = 0;
    auto table = ExcelRead::ReadExcel(book.string(), columns, rows);
    EXPECT_EQ(columns, 8);
    // The blank fourth row is counted and keeps its place, so table indices stay in step with the
    // sheet's row numbers.
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(table[0][1], "round");
    EXPECT_TRUE(ExcelRead::IsEmptyRow(table[3], columns));
    EXPECT_EQ(table[4][7], "2");
    // D5 was never written; a gap in a sparse row reads as empty text.
    EXPECT_EQ(table[4][3], "");

    auto levels = ExcelRead::ReadFruitDataExcel(book.string());
    // Five rows less the header and the blank one.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0], (FruitData{1, 2, 100, 50, 0, 70, 30, 0}));
    EXPECT_EQ(levels[1].round, 3u);  // a number stored as text
    // Row 5 holds 3, " 4 ", "many" and, in H, 2: the spaces are trimmed, the word becomes 0, and
    // the absent cells become 0 as well.
    EXPECT_EQ(levels[2], (FruitData{3, 4, 0, 0, 0, 0, 0, 2}));
}

// A workbook with inline strings, cells without references and rich-text runs, zipped by hand.
const char* kInline = R"(
import sys, zipfile
sheet = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>
<x:row r="1"><x:c r="A1" t="inlineStr"><x:is><x:t>_weaponNum</x:t></x:is></x:c><x:c t="inlineStr"><x:is><x:t>_weaponName</x:t></x:is></x:c></x:row>
<x:row><x:c t="n"><x:v>7</x:v></x:c><x:c t="inlineStr"><x:is><x:r><x:t>knife_</x:t></x:r><x:r><x:t>07</x:t></x:r><x:rPh><x:t>no</x:t></x:rPh></x:is></x:c><x:c r="C2" t="s"><x:v>0</x:v></x:c></x:row>
<x:row r="4"><x:c r="AA4"><x:v>12</x:v></x:c></x:row>
</x:sheetData></x:worksheet>'''
strings = '''<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1"><si><t>10</t></si></sst>'''
workbook = '''<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="W" sheetId="1" r:id="rId7"/></sheets></workbook>'''
rels = '''<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/strings.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="sheets/weapons.xml"/>
</Relationships>'''
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("xl/workbook.xml", workbook)
    z.writestr("xl/_rels/workbook.xml.rels", rels)
    z.writestr("xl/sheets/weapons.xml", sheet)
    z.writestr("xl/strings.xml", strings)
)";

TEST_F(ExcelReadTest, ReadsInlineStringsRichRunsAndCellsWithoutReferences) {
    std::filesystem::path book = dir / "weapons.xlsx";
    // This script uses only Python's standard library, so it runs without openpyxl.
    ASSERT_TRUE(Python(kInline, book));
    int columns = 0, rows = 0;
    auto table = ExcelRead::ReadExcel(book.string(), columns, rows);
    // The width comes from the widest row, not the header: AA is 1 * 26 + 1 = 27.
    EXPECT_EQ(columns, 27);  // column AA
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(table[0][1], "_weaponName");
    // Neither this row nor its first two cells carry a reference, so they follow on from the row
    // and cell before them: row 2, columns A and B.
    EXPECT_EQ(table[1][0], "7");
    EXPECT_EQ(table[1][1], "knife_07");  // runs joined, the phonetic run left out
    // The cell holds 0, an index into the shared strings, whose only entry is "10". That part is
    // found through the relationships, under a name and an absolute path of its own.
    EXPECT_EQ(table[1][2], "10");
    EXPECT_TRUE(ExcelRead::IsEmptyRow(table[2], columns));
    EXPECT_EQ(table[3][26], "12");

    auto weapons = ExcelRead::ReadWaponDatasExcel(book.string());
    ASSERT_EQ(weapons.size(), 2u);  // the blank third row gives no record
    EXPECT_EQ(weapons[0], (WeaponData{7, "knife_07", 10}));
    // Row 4 has text only in column AA, beyond the record's fields. That is enough to make it a
    // non-empty row, so it gives a record of defaults.
    EXPECT_EQ(weapons[1], (WeaponData{0, "", 0}));
}

TEST_F(ExcelReadTest, ANonWorkbookIsAnError) {
    std::filesystem::path junk = dir / "junk.xlsx";
    // The stream is a temporary here too, so the text is written out before the reader opens the
    // file.
    std::ofstream(junk) << "not a zip";
    int columns = 0, rows = 0;
    EXPECT_THROW(ExcelRead::ReadExcel(junk.string(), columns, rows), std::runtime_error);
    // A file that does not exist raises the same exception type as one that is not a zip archive.
    EXPECT_THROW(ExcelRead::ReadExcel((dir / "missing.xlsx").string(), columns, rows), std::runtime_error);
}

TEST(ExcelReadCells, UnsignedCellsParseWholeOrGiveZero) {
    // Outer spaces and a leading plus are accepted, but the rest must be digits throughout.
    // 4294967295 is the largest 32-bit value; one more gives 0 instead of wrapping or clamping,
    // and "1.5" gives 0 instead of being cut to 1.
    struct Case {
        const char* text;
        uint32_t value;
    } cases[] = {{"0", 0},          {"42", 42}, {" 7 ", 7}, {"+5", 5}, {"4294967295", 4294967295u},
                 {"4294967296", 0}, {"-1", 0},  {"1.5", 0}, {"", 0},   {"a1", 0},
                 {"+", 0}};
    // The text is printed in quotes on a failure, so the empty and space-padded cases can be told
    // apart.
    for (auto c : cases) EXPECT_EQ(ExcelRead::ToUnsigned(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
