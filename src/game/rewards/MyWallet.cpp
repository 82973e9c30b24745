/*
 * Turns the wallet reply into the panel and leads the player to a withdrawal. SetData stores the
 * reply, draws the totals and the tier row, and passes the default tier to DealFriendTip, which
 * records the selection, writes its conditions and lets DealBtnShow pick the button.
 * ClickWithdrawalBtn later acts on that recorded selection, or opens the WeChat link dialog when
 * no account is linked. Rewarded videos run beside this, under a short lock kept by _isWatch and a
 * timer.
 */
#include "game/rewards/MyWallet.h"

#include <fmt/format.h>

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/core/Util.h"
#include "game/core/UtilRecords.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/RewardMotion.h"
#include "game/rewards/RewardSprites.h"
#include "game/rewards/RewardTexts.h"
#include "game/rewards/WalletItem.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

MyWallet::MyWallet() {
    HOTFIX_CTOR();
}

using reward_texts::GeneralNumber;

namespace {
constexpr float kFlightSeconds = 0.5f;

void Show(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}
void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->text = text;
}
// Amounts arrive in fen, 100 to the yuan. The cast comes before the division to keep the fraction:
// 30 fen gives 0.3, where whole-number division would give 0.
std::string AmountYuan(int fen) {
    return GeneralNumber(static_cast<float>(fen) / 100.0f);
}
}  // namespace

void MyWallet::OnEnable() {
    HOTFIX(OnEnable);
    _btnTrans = reward_motion::WithdrawButton();
    Write(_versionDscTxt, "版本:v" + std::string(PULPSTRIKE_VERSION));
}

// The pointer leads into _data.draw_task, so it holds only until SetData replaces _data; do not
// store it. Null means that no tier has this id.
const Draw_Task* MyWallet::TierOf(int id) const {
    HOTFIX(TierOf, id);
    for (const Draw_Task& task : _data.draw_task)
        if (task.hb_id == id) return &task;
    return nullptr;
}

void MyWallet::SetData(const std::string& dataText) {
    HOTFIX(SetData, dataText);
    _data = Util::FromJson<HBDataList>(dataText);
    user_level = _data.user_level;
    user_ad_times = _data.user_ad_times;
    // A new reply resets the selection to its own hb_index, whatever tier the player had picked
    // before.
    default_hb_id = selected_hb_id = _data.hb_index;
    Write(_totalMoneyTxt, std::to_string(_data.total_ticket));
    // The wallet shares its reply with the task list, which reads "total_amount" in fen: one reply
    // has one unit, so both panels show the same money.
    Write(_rmbTxt, "=" + reward_texts::FenToYuan(_data.total_amount));
    if (_withdrawalBtnGroupObj) {
        const auto& buttons = _withdrawalBtnGroupObj->transform().Children();
        // Buttons and tiers are matched by position: with 5 tiers and 4 buttons, the fifth tier
        // gets no button.
        if (buttons.size() < _data.draw_task.size())
            Modules::LogError(fmt::format("MyWallet: {} tiers for {} buttons", _data.draw_task.size(), buttons.size()));
        for (size_t i = 0; i < buttons.size(); ++i) {
            // A tier button without a tier of this reply would offer an old tier.
            buttons[i]->gameObject().SetActive(i < _data.draw_task.size());
            if (i >= _data.draw_task.size()) continue;
            if (WalletItem* item = buttons[i]->gameObject().GetComponent<WalletItem>())
                item->SetStatus(_data.draw_task[i], this, default_hb_id);
        }
    }
    // Comes last because it reads the tiers, the level and the video count stored above.
    DealFriendTip(default_hb_id);
}

// Selects a tier and tells the player what stands in the way. The checks run in a fixed order,
// status, tickets, level, videos, and only the first unmet one is shown: a player short of both
// tickets and levels reads about the tickets. An id without a tier is still recorded, but the
// texts and buttons stay as they were.
void MyWallet::DealFriendTip(int id) {
    HOTFIX(DealFriendTip, id);
    selected_hb_id = id;
    const Draw_Task* task = TierOf(id);
    if (!task) return;
    Write(_condition1Txt, "提现" + AmountYuan(task->amount) + "元条件:");
    if (task->task_status == WalletItem::kWithdrawn) {
        Write(_condition2Txt, "已提现，请选择其它可提现金额");
        // The withdraw button stays visible although this tier cannot be taken; ClickWithdrawalBtn
        // then only pulses the condition text.
        DealBtnShow(kWithdrawKind, 0);
    } else if (task->task_status == WalletItem::kAfterEarlier) {
        Write(_condition2Txt, "请先完成" + AmountYuan(GetDefaultHbAmount()) + "元提现");
        DealBtnShow(kWithdrawKind, 0);
    } else if (_data.total_ticket < task->hb_ticket) {
        Write(_condition2Txt, "红包券数量不足");
        DealBtnShow(kNotMetKind, kTicketPicture);
    } else if (user_level < task->task_level) {
        Write(_condition2Txt, fmt::format("需通过第{}关卡", task->task_level));
        DealBtnShow(kNotMetKind, kLevelPicture);
    } else if (user_ad_times < task->task_ad) {
        // Names what is left, not the total: a tier that asks for 10 videos, with 4 watched, shows
        // 6.
        Write(_condition2Txt, fmt::format("需观看{}次广告", task->task_ad - user_ad_times));
        DealBtnShow(kVideoKind, 0);
    } else {
        Write(_condition2Txt, "已达成要求，可提现");
        DealBtnShow(kWithdrawKind, 0);
    }
}

// Shows one of the three buttons and hides the other two; an unknown kind changes nothing. The
// picture counts only for kNotMetKind, and one that matches neither constant leaves the sprite as
// it is.
void MyWallet::DealBtnShow(int kind, int picture) {
    HOTFIX(DealBtnShow, kind, picture);
    // This button is switched through its parent object, so whatever else sits under that parent
    // appears and vanishes with it.
    engine::SceneObject* notMet = _levelLessBtnObj && _levelLessBtnObj->transform().parent()
                                      ? &_levelLessBtnObj->transform().parent()->gameObject()
                                      : nullptr;
    auto showNotMet = [notMet](bool show) {
        if (notMet) notMet->SetActive(show);
    };
    switch (kind) {
        case kWithdrawKind:
            Show(_withdrawalBtnObj, true);
            Show(_watchVideoBtnObj, false);
            showNotMet(false);
            break;
        case kVideoKind:
            Show(_withdrawalBtnObj, false);
            Show(_watchVideoBtnObj, true);
            showNotMet(false);
            break;
        case kNotMetKind:
            Show(_withdrawalBtnObj, false);
            Show(_watchVideoBtnObj, false);
            if (_levelLessBtnObj && picture == kLevelPicture)
                _levelLessBtnObj->sprite = reward_sprites::Sheet("public_btn_fonts_gkdjbz");
            else if (_levelLessBtnObj && picture == kTicketPicture)
                _levelLessBtnObj->sprite = reward_sprites::Sheet("public_btn_fonts_hbqbz");
            showNotMet(true);
            break;
        default:
            break;
    }
}

// Repeats the order of checks in DealFriendTip but touches neither the selection nor the texts.
// Change the two together, or the button and the condition text would name different obstacles.
void MyWallet::BtnImgShow(const Draw_Task& task) {
    HOTFIX(BtnImgShow, task);
    if (task.task_status == WalletItem::kAfterEarlier || task.task_status == WalletItem::kWithdrawn)
        DealBtnShow(kWithdrawKind, 0);
    else if (_data.total_ticket < task.hb_ticket)
        DealBtnShow(kNotMetKind, kTicketPicture);
    else if (user_level < task.task_level)
        DealBtnShow(kNotMetKind, kLevelPicture);
    else if (user_ad_times < task.task_ad)
        DealBtnShow(kVideoKind, 0);
    else
        DealBtnShow(kWithdrawKind, 0);
}

void MyWallet::DealBtnSelected(const Draw_Task& task) {
    HOTFIX(DealBtnSelected, task);
    if (!_withdrawalBtnGroupObj) return;
    // Buttons are found by object name, so a tier button must be named exactly as AmountYuan
    // writes its amount; one with another name is drawn unselected.
    std::string name = AmountYuan(task.amount);
    for (engine::Transform* child : _withdrawalBtnGroupObj->transform().Children())
        if (WalletItem* item = child->gameObject().GetComponent<WalletItem>())
            item->SelectedShow(child->gameObject().GetName() == name);
}

// The result is in fen, and 0 when no tier has the default id. If several have it, the last one
// counts, whereas TierOf takes the first.
int MyWallet::GetDefaultHbAmount() {
    HOTFIX(GetDefaultHbAmount);
    int amount = 0;
    for (const Draw_Task& task : _data.draw_task)
        if (task.hb_id == default_hb_id) amount = task.amount;
    return amount;
}

void MyWallet::ClickWithdrawalBtn() {
    HOTFIX(ClickWithdrawalBtn);
    const Draw_Task* task = TierOf(selected_hb_id);
    if (!task) return;
    // For an open tier, DealFriendTip and BtnImgShow show this button only once tickets, level and
    // videos suffice, so just the status and the linked account are looked at here.
    if (task->task_status != WalletItem::kOpen) {
        if (_condition2Txt) TipTween(&_condition2Txt->gameObject());
    } else if (Modules::wx_bang != 0) {
        if (DataManager::Instance) {
            DataManager::Instance->_tradeoutFromTask = false;
            DataManager::Instance->Tradeout(selected_hb_id);
        }
    } else {
        Show(_noBindWXObj, true);
    }
}

void MyWallet::ClickLevelLessBtn() {
    HOTFIX(ClickLevelLessBtn);
    if (_condition2Txt) TipTween(&_condition2Txt->gameObject());
}

void MyWallet::WatchVideoClick() {
    HOTFIX(WatchVideoClick);
    // _isWatch means "may watch": it is false while the lock runs, and a press then only shows the
    // tip.
    if (!_isWatch) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop(tipTxt);
        return;
    }
    randomTime = 5;
    _watchVideoTimeCount = 0;
    watchAdTime = 20;
    tipTxt = "广告视频加载中，请稍后...";
    // A stored count of 19 lets one more video start, 20 is refused. The test comes before the
    // lock, so a refused press starts no timer.
    if (engine::Settings::GetInt("ad_count", 0) >= watchAdTime) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("今天观看次数过多，请明日再来");
        return;
    }
    // Locked from the press on: a second press while the first video loads starts none.
    _isWatch = false;
    StartWatchLock();
    engine::Ref<MyWallet> self(this);
    GetJavaManager::GetInstance().MobEvent("click_watchvideo");
    // A video reaches the callback twice (paid, then closed); only the paid call counts, once. The
    // lock it sets ends with the timer of a later press, so a long video cannot lock the button for good.
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-task-row"), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        self->_isWatch = false;
        Modules::ad_count += 1;
        if (DataManager::Instance) {
            DataManager::Instance->_adType = DataManager::AdType::TaskHb;
            DataManager::Instance->AdHis("taskHb");
        }
        engine::Settings::SetInt("ad_count", Modules::ad_count);
        // A video that pays after the first timer has ended has just set _isWatch back to false,
        // so it needs a new timer, or the button would stay locked. If the first timer still runs,
        // its end unlocks the button.
        if (!self->lockTween_.IsActive()) self->StartWatchLock();
    });
}

// Only times the lock: the caller sets _isWatch to false first, and the end of the tween sets it
// back to true. _watchVideoTimeCount runs evenly from 0 to 1, so after 2 of 5 seconds it is 0.4.
void MyWallet::StartWatchLock() {
    HOTFIX(StartWatchLock);
    engine::Ref<MyWallet> self(this);
    _watchVideoTimeCount = 0;
    lockTween_ = engine::Tweens::Value(this, 0, 1, randomTime,
                                       [self](float v) {
                                           if (self) self->_watchVideoTimeCount = v;
                                       })
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([self] {
                         if (self) self->_isWatch = true;
                     });
}

void MyWallet::BindWX() {
    HOTFIX(BindWX);
    engine::Ref<MyWallet> self(this);
    GetJavaManager::GetInstance().BindWechat([self](const std::string& text) {
        if (!self) return;
        // On this answer the link dialog stays open, so the player can try again or cancel.
        if (reward_motion::IsBindFail(text)) {
            if (auto* target = Placed(PopTip::Instance)) target->ShowPop("该微信已使用");
            return;
        }
        self->CancelBind();
        Modules::withdrawalType = WithdrawalType::TaskWithdrawal;
        if (DataManager::Instance) {
            // The link reply goes on with this wallet's selected tier, not the task panel's packet.
            DataManager::Instance->_bindFromWallet = true;
            DataManager::Instance->WXBind(text);
        }
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("微信绑定成功");
    });
}

void MyWallet::CancelBind() {
    HOTFIX(CancelBind);
    Show(_noBindWXObj, false);
}

void MyWallet::ClosePanel() {
    HOTFIX(ClosePanel);
    reward_motion::FlyShut(_rootObj.Get(), _btnTrans.Get(), kFlightSeconds);
    // Waits as long as the flight takes, so the panel is not hidden in mid-air. Close is called by
    // its name as text; rename both together.
    engine::Timers::Invoke(this, "Close", kFlightSeconds);
}

void MyWallet::Close() {
    HOTFIX(Close);
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::MyWallet, false);
    // Leaving the wallet at this point of the tutorial moves "Guide" from 1 to 2, so a second
    // Close skips the block, and brings back the start controls of the play screen.
    if (engine::Settings::GetInt("Guide", 0) == 1 && engine::Settings::GetInt("LevCount", 0) == 1) {
        engine::Settings::SetInt("Guide", 2);
        if (auto* target = Placed(ButControlMgr::Instance)) target->NoThanks();
        if (auto* target = Placed(ButControlMgr::Instance)) target->HideOtherKinfe();
        if (DataManager::Instance) DataManager::Instance->DealActiveHb();
        if (Fruit::GameManager* screen = Placed(PlayRules::Gm()))
            for (engine::SceneObject* o : {screen->_btnGroupObj.Get(), screen->_tapToPlayObj.Get()})
                if (o) o->SetActive(true);
    }
}

void MyWallet::TipTween(engine::Ref<engine::SceneObject> target) {
    HOTFIX(TipTween, target);
    reward_motion::Pulse(target.Get());
}

void MyWallet::OpenHelpView() {
    HOTFIX(OpenHelpView);
}

void MyWallet::adTimeControl() {
    HOTFIX(adTimeControl);
}

DEFINE_DESCRIPTION(MyWallet)
