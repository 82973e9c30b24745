#pragma once
// The level table: one FruitData row per level, in level order. The packaged table is a CSV asset
// (tools/make_level_table.py writes it); DataManager.fruitData names the table the game plays.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/gameplay/FruitData.h"

class Data {
    DESCRIBED(Data)
public:
    static constexpr int kTableRows = 609;

    std::vector<FruitData> fruitDatas;

    // The row numbered `rowNumber` (from 1); none beyond the table.
    const FruitData* Row(int rowNumber) const;

    // The 1-based row of a level: its own up to 609, then rows 1 to 609 in turn.
    static int RowOfLevel(int level);

    // Reads the table's CSV text: a header line, then eight numbers a line in the column order of
    // FruitData; blank lines are skipped and a cell that is no unsigned number reads 0.
    static Data ReadCsv(std::string_view text);

    // The table the game plays: DataManager.fruitData when it holds one (a table asset or a
    // table), else the one installed with Use; none without either.
    static const Data* OfGame();
    static void Use(std::shared_ptr<const Data> table);
};

DESCRIBE_SHARED(Data, fruitDatas, Row, RowOfLevel)
