#pragma once
// One row of the weapon table: a knife skin's number, the sprite name of its shop picture (rows are
// matched by it), and the free-trial videos that unlock it.
#include <cstdint>
#include <string>

#include "engine/reflect/Describe.h"

struct WeaponData {
    DESCRIBED(WeaponData)
public:
    uint32_t _weaponNum = 0;
    std::string _weaponName;
    uint32_t _adCount = 0;

    bool operator==(const WeaponData&) const = default;
};

DESCRIBE(WeaponData, _weaponNum, _weaponName, _adCount)
