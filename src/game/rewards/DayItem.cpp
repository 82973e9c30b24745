/*
 * Draws one day cell from a server row. SetStatus maps the status to a look and fills in the
 * texts, and DealChange later switches the cell to the signed look without a new row. Both go
 * through Look, which keeps sprite, mask and tip in step.
 */
#include "game/rewards/DayItem.h"

#include "engine/graphics/Sprite.h"
#include "game/rewards/DaysMgr.h"
#include "game/rewards/RewardSprites.h"
#include "game/rewards/RewardTexts.h"
#include "game/webservices/SignRecords.h"

DayItem::DayItem() {
    HOTFIX_CTOR();
}

void DayItem::SetStatus(const Sign_ConfData& row, DaysMgr* panel) {
    HOTFIX(SetStatus, row, panel);
    _daysMgr = panel;
    switch (row.status) {
        case kOpen:
            Look("", false);
            break;
        case kSigned:
            Look("", true);
            break;
        case kCollected:
            Look("a", false);
            break;
        default:
            break;  // an unknown look leaves the cell as it was
    }
    if (_dayNum) _dayNum->text = "第" + std::to_string(row.day) + "天";
    if (_moneyNumTxt) _moneyNumTxt->text = reward_texts::FenToYuan(row.amount);
}

void DayItem::DealChange() {
    HOTFIX(DealChange);
    Look("", true);
}

// Builds the sprite name from family and suffix: a collected day of the first family uses
// sign_gz_01a, an open or signed one sign_gz_01.
void DayItem::Look(const std::string& suffix, bool marked) {
    HOTFIX(Look, suffix, marked);
    std::string name = std::string("sign_gz_") + (isOne ? "01" : "02") + suffix;
    if (_img) {
        // A sprite that is not found leaves the old picture in place, while the marks still
        // change.
        if (auto sprite = reward_sprites::Sheet(name)) _img->sprite = sprite;
    }
    if (_sign_gz_mask) _sign_gz_mask->SetActive(marked);
    if (_GetTip) _GetTip->SetActive(marked);
}

DEFINE_DESCRIPTION(DayItem)
