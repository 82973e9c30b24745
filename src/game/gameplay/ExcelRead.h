#pragma once
// The importer of the level and weapon sheets: reads the first worksheet of an Office Open XML
// workbook (shared and inline strings, sparse cells) into rows of cell texts, and turns its rows
// into records. An editing tool; the game itself plays the CSV tables.
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/gameplay/FruitData.h"
#include "game/gameplay/WeaponData.h"

class ExcelRead {
    DESCRIBED(ExcelRead)
public:
    using Row = std::vector<std::string>;

    // The rows of the first worksheet, every row `columnNum` cells wide (missing cells empty);
    // `rowNum` rows, from the sheet's first row to its last one holding a cell. Throws
    // std::runtime_error when the file is no readable workbook.
    static std::vector<Row> ReadExcel(const std::string& filePath, int& columnNum, int& rowNum);
    // Whether each of the first `columnNum` cells is empty.
    static bool IsEmptyRow(const Row& row, int columnNum);
    // Rows 1 to rowNum - 1 (row 0 is the header), empty rows skipped, in sheet order.
    static std::vector<FruitData> ReadFruitDataExcel(const std::string& filePath);
    // The same for the weapon sheet: number, sprite name (as it stands), trial videos.
    static std::vector<WeaponData> ReadWaponDatasExcel(const std::string& filePath);

    // One level row from its cells; a cell that is no unsigned 32-bit number gives 0.
    static FruitData ToFruitData(const Row& cells);
    static WeaponData ToWeaponData(const Row& cells);
    static uint32_t ToUnsigned(const std::string& cell);
};

DESCRIBE_SHARED(ExcelRead, IsEmptyRow, ToUnsigned)
