/*
 * Fills one tier button from a Draw_Task and keeps its sprite in step with state and selection.
 * SetStatus must run first: it stores the task that DealStatus reads for the sprite, and the
 * wallet that ClickTip reports to.
 */
#include "game/rewards/WalletItem.h"

#include <fmt/format.h>

#include "game/rewards/MyWallet.h"
#include "game/rewards/RewardSprites.h"
#include "game/rewards/RewardTexts.h"

namespace {
constexpr const char* kSelectedSprite = "cashout_gz_02";

void SetSprite(const engine::Ref<engine::Image>& image, const char* name) {
    if (image) image->sprite = reward_sprites::Sheet(name);
}
}  // namespace

void WalletItem::SetStatus(const Draw_Task& task, MyWallet* wallet, int defaultId) {
    _drawTask = task;
    _myWallet = wallet;
    _default_hb_id = defaultId;
    gameObject().SetName(reward_texts::GeneralNumber(static_cast<float>(task.amount) / 100.0f));
    // Hidden first, so an item filled again with one draw or none left does not keep an earlier
    // tip.
    if (_numTipBgObj) _numTipBgObj->SetActive(false);
    if (task.lave_draw_times > 1) {
        if (_numTipBgObj) _numTipBgObj->SetActive(true);
        if (_tipTxt) _tipTxt->text = fmt::format("剩余{}次", task.lave_draw_times);
    }
    DealStatus();
    // Runs after DealStatus because both write the same image; the default tier therefore ends
    // with the selected sprite whatever its state.
    if (task.hb_id == defaultId) SelectedShow(true);
    if (_moneyNumTxt) _moneyNumTxt->text = reward_texts::FenToYuan(task.amount);
}

void WalletItem::DealStatus() {
    switch (_drawTask.task_status) {
        case kWithdrawn:
            SetSprite(_btnSpr, "cashout_gz_03");
            break;
        case kNotYet:
        case kAfterEarlier:
            SetSprite(_btnSpr, "cashout_gz_01");
            break;
        case kOpen:
            SetSprite(_btnSpr, "cashout_gz_02");
            break;
        default:
            break;
    }
}

void WalletItem::SelectedShow(bool selected) {
    if (selected)
        SetSprite(_btnSpr, kSelectedSprite);
    else
        DealStatus();
}

void WalletItem::ClickTip() {
    if (!_myWallet) return;
    _myWallet->DealFriendTip(_drawTask.hb_id);
    _myWallet->DealBtnSelected(_drawTask);
}

DEFINE_DESCRIPTION(WalletItem)
