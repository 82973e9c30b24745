#pragma once
// One row of the weekly cash ranking.
#include <string>

#include "game/webservices/ReplyRecord.h"

struct RankJson {
    PLAIN_RECORD(RankJson)
    std::string nickname;
    float totalCash = 0;
    int days = 0;
    int rank = 0;
};

DESCRIBE(RankJson, nickname, totalCash, days, rank)
