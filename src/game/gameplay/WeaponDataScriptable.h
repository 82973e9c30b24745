#pragma once
// The weapon table: one WeaponData row per knife skin. The packaged table is a CSV asset (a
// header line, then number, sprite name and trial videos a line; blank lines skipped, a number
// that does not parse reads 0); DataManager.weaponData names the table the game plays.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/Describe.h"
#include "game/gameplay/WeaponData.h"

class WeaponDataScriptable {
    DESCRIBED(WeaponDataScriptable)
public:
    std::vector<WeaponData> weaponDatas;

    static WeaponDataScriptable ReadCsv(std::string_view text);

    // The table the game plays: DataManager.weaponData (a table asset or a table), else the one
    // installed with Use; none without either.
    static const WeaponDataScriptable* OfGame();
    static void Use(std::shared_ptr<const WeaponDataScriptable> table);
};

DESCRIBE_SHARED(WeaponDataScriptable, weaponDatas)
