#pragma once
// The weapon table as an asset: the rows of a table entry (CSV: a header line, then number, sprite
// name and trial videos per line; blank lines skipped, a number that does not parse reads 0).
// Templates name it like any asset ("Tables/weapons").
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/Ref.h"
#include "game/gameplay/WeaponData.h"

class WeaponDataScriptable : public engine::Object {
    DESCRIBED(WeaponDataScriptable)
public:
    std::vector<WeaponData> weaponDatas;

    static std::vector<WeaponData> ParseCsv(const std::string& text);
};

DESCRIBE(WeaponDataScriptable, weaponDatas)
