#pragma once
// One row of the level table: the rounds of a level, the chance of a rotating shape, the bomb caps
// and the chance of a red-packet bomb. Chances are percent, effective in steps of 10.
#include <cstdint>

#include "engine/reflect/Describe.h"

struct FruitData {
    DESCRIBED(FruitData)
public:
    uint32_t level = 0;                      // not read: rows are addressed by position
    uint32_t round = 0;                      // rounds in the level
    uint32_t rotaryProbability = 0;          // percent of rounds with a rotating shape
    uint32_t upProbability = 0;              // not read
    uint32_t roundPerBoom = 0;               // no bomb once the level holds this many
    uint32_t commonBoomProbability = 0;      // not read
    uint32_t redPackageBoomProbability = 0;  // percent of bombs that are red-packet bombs
    uint32_t levelBoomCount = 0;             // second bomb cap; 0 = no bombs; must stay within 0 to 7

    bool operator==(const FruitData&) const = default;
};

DESCRIBE(FruitData, level, round, rotaryProbability, upProbability, roundPerBoom, commonBoomProbability,
         redPackageBoomProbability, levelBoomCount)
