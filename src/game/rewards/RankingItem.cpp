/*
 * Fills one ranking row from its record, with a medal image for the top ranks and a number for the
 * others; unset widgets are skipped.
 */
#include "game/rewards/RankingItem.h"

#include "game/rewards/RewardTexts.h"

namespace {
constexpr int kMedalRanks = 3;
}

void RankingItem::SetRankingItemUI(const RankJson& record) {
    // Ranks 1 to 3 earn a medal; 0 or a negative rank is written as a number.
    bool medal = record.rank >= 1 && record.rank <= kMedalRanks;
    if (medal) {
        if (WeeksRankingsTxt) WeeksRankingsTxt->SetEnabled(false);
        if (TheTopImg) {
            TheTopImg->SetEnabled(true);
            size_t at = static_cast<size_t>(record.rank - 1);
            // Rank 1 takes sprite 0; a shorter list leaves the image's sprite as it was.
            if (at < ListImg.size()) TheTopImg->sprite = ListImg[at];
        }
    } else if (WeeksRankingsTxt) {
        WeeksRankingsTxt->text = std::to_string(record.rank);
    }
    if (NickNameTxt) {
        NickNameTxt->richText = false;  // another player's name, never markup
        NickNameTxt->text = record.nickname;
    }
    if (TotalGameDays) TotalGameDays->text = std::to_string(record.days);
    if (GetTheAmount) GetTheAmount->text = reward_texts::GeneralNumber(record.totalCash);
}

DEFINE_DESCRIPTION(RankingItem)
