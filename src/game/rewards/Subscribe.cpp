/*
 * Runs the reservation of a cash reward: the player reserves by watching a video, waits out a
 * countdown, then meets a level and a video condition and withdraws. The two Set methods turn
 * server replies into _status and draw_info, and StatusExchange draws the panel from them. The
 * main button acts by _status, reserving in one state and withdrawing in another. Progress lives
 * in the settings: "LevCount", "SubscribeAdCount" and "LevelFinishVarno", the last of which
 * records that the level condition was confirmed by a press. Videos report back through callbacks,
 * which check that the panel still exists and that the video was not counted already.
 */
#include "game/rewards/Subscribe.h"

#include <chrono>

#include "engine/graphics/Sprite.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "game/core/DatePassHelper.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/core/Util.h"
#include "game/core/UtilRecords.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/RewardSprites.h"
#include "game/rewards/RewardTexts.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

Subscribe::Subscribe() {
    HOTFIX_CTOR();
}

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
// The time after a counted video during which further presses on the watch button are refused.
constexpr float kClickLockSeconds = 3;
constexpr float kInterstitialDelay = 2;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kSignInLevel = 6;
constexpr int kFirstPopUpsBeforeSignIn = 2;  // stored "first" when the sign-in pop-up is next
// Positions in the reply's use_condition list, so they have to follow the order in which the
// server sends the conditions.
enum ConditionRow : size_t { kLevelRow = 0, kVideoRow = 1 };

}  // namespace

void Subscribe::OnEnable() {
    HOTFIX(OnEnable);
    // Level and video count are read before StatusExchange because the condition texts and the
    // choice of button depend on them.
    _level = engine::Settings::GetInt("LevCount", 0);
    _adCount = engine::Settings::GetInt("SubscribeAdCount", 0);
    StatusExchange();
    ShowCloseBtn();
}

// Takes in the state of the reservation without redrawing; the next StatusExchange, such as the
// one in OnEnable, shows it. A reply without draw_info leaves the amount, the status and the
// conditions as they were.
void Subscribe::SetGetData(const std::string& text) {
    HOTFIX(SetGetData, text);
    _subscribeWebGet = Util::FromJson<SubscribeWebGet>(text);
    if (!_subscribeWebGet.data || !_subscribeWebGet.data->draw_info) {
        Modules::LogError("Subscribe: the reservation reply has no draw_info");
        return;
    }
    const Draw_InfoData& info = *_subscribeWebGet.data->draw_info;
    int offered = _subscribeWebGet.data->make_conf ? _subscribeWebGet.data->make_conf->amount : 0;
    // An offered amount other than 0 goes before the one in draw_info: 500 and 300 give 500, while
    // 0 and 300 give 300.
    _amount = offered != 0 ? offered : info.amount;
    draw_info = info;
    // The empty condition list is tested first, so a reward without conditions counts as not
    // reserved even when is_open is set.
    _status = info.use_condition.empty() ? kNotReserved : info.is_open ? kOpen : kReserved;
}

// Takes in the reply to a new reservation and redraws at once. The amount is not touched, so the
// panel goes on showing the one from SetGetData.
void Subscribe::SetAddData(const std::string& text) {
    HOTFIX(SetAddData, text);
    _subscribeWeb = Util::FromJson<SubscribeWeb>(text);
    if (_subscribeWeb.data && _subscribeWeb.data->draw_info) {
        draw_info = *_subscribeWeb.data->draw_info;
        _status = draw_info.is_open ? kOpen : kReserved;
    }
    StatusExchange();
}

// Guards the access to the condition list: a missing row is logged and read as 0 instead of
// reaching past the end.
int Subscribe::Condition(size_t row) const {
    HOTFIX(Condition, row);
    if (row < draw_info.use_condition.size()) return draw_info.use_condition[row].value;
    Modules::LogError("Subscribe: the reservation has no condition row " + std::to_string(row));
    return 0;
}

std::string Subscribe::LevelText() const {
    HOTFIX(LevelText);
    std::string need = std::to_string(Condition(kLevelRow));
    // With a need of 10 and level 7 the count in brackets reads (7/10).
    return "需达到第" + need + "关(" + std::to_string(_level) + "/" + need + ")";
}

std::string Subscribe::VideoText() const {
    HOTFIX(VideoText);
    std::string need = std::to_string(Condition(kVideoRow));
    return "需观看" + need + "次广告(" + std::to_string(_adCount) + "/" + need + ")";
}

void Subscribe::SetSprites(const std::string& button, const std::string& caption) {
    HOTFIX(SetSprites, button, caption);
    if (_clickBtnImg)
        if (auto s = reward_sprites::Sheet(button)) _clickBtnImg->sprite = s;
    if (_txtImg)
        if (auto s = reward_sprites::Sheet(caption)) _txtImg->sprite = s;
}

// The main button and the watch button take turns: showing one hides the other.
void Subscribe::ShowMain(bool main) {
    HOTFIX(ShowMain, main);
    if (_clickBtnObj) _clickBtnObj->SetActive(main);
    if (_watchTVBtnObj) _watchTVBtnObj->SetActive(!main);
}

void Subscribe::StatusExchange() {
    HOTFIX(StatusExchange);
    // The amount is in fen, so 30 is shown as 0.3 yuan; 0 means that no amount has arrived, and
    // the text stays.
    if (_amount != 0 && _moneyTipTxt) _moneyTipTxt->text = reward_texts::FenToYuan(_amount);
    auto show = [](const engine::Ref<engine::SceneObject>& o, bool on) {
        if (o) o->SetActive(on);
    };
    engine::Ref<engine::SceneObject> tip = _taskTip ? &_taskTip->gameObject() : nullptr;
    engine::Ref<engine::SceneObject> countdown = _subscribeTipObj ? &_subscribeTipObj->gameObject() : nullptr;
    switch (_status) {
        case kNotReserved:
            SetSprites("btn_yellow", "fonts_yy");
            show(_yytx_tips_bgObj, true);
            show(tip, false);
            show(_maskObj, true);
            break;
        case kReserved:
            SetSprites("btn_blue", "yytx_fonts_yycg");
            show(_yytx_tips_bgObj, false);
            show(tip, false);
            show(countdown, true);
            // The countdown object is switched on first, since the countdown itself just writes
            // its text and hides it at the end.
            ShowCountDownTime();
            show(_maskObj, false);
            break;
        case kOpen: {
            show(countdown, false);
            SetSprites("btn_green", "public_btn_fonts_tx");
            show(_yytx_tips_bgObj, false);
            show(tip, true);
            show(_maskObj, false);
            // Without conditions there is no row to read, and Condition would log an error for
            // each access.
            if (draw_info.use_condition.empty()) break;
            bool levelConfirmed = engine::Settings::GetInt("LevelFinishVarno", 0) == 1;
            // The tip names one condition at a time: the level until Withdraw has confirmed it,
            // then the videos.
            if (_taskTip) _taskTip->text = levelConfirmed ? VideoText() : LevelText();
            if (_level > Condition(kLevelRow) && levelConfirmed) {
                // The watch button is the default here, and the main one returns once enough
                // videos are counted: with a need of 3, a count of 2 leaves the watch button and 3
                // brings back the main one.
                ShowMain(false);
                if (_adCount >= Condition(kVideoRow)) ShowMain(true);
            }
            break;
        }
        default:
            break;
    }
}

// A press in the reserved state does nothing, as the countdown is still running its course.
void Subscribe::BtnSubscribe() {
    HOTFIX(BtnSubscribe);
    if (_status == kNotReserved)
        Reserve();
    else if (_status == kOpen)
        Withdraw();
}

void Subscribe::Reserve() {
    HOTFIX(Reserve);
    engine::Ref<Subscribe> self(this);
    // Only a paid video reserves, and once: the host's later "closed" report changes nothing.
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-subscribe-video"), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        // The status stays as it is here: the request goes out, and the panel changes when
        // SetAddData gets a reply.
        if (!DataManager::Instance) return;
        DataManager::Instance->AdHis("subscribe");
        GetJavaManager::GetInstance().MobEvent("click_precrash");
        DataManager::Instance->AddMakeDraw();
    });
}

// Checks the conditions in order, level first. With needs of level 10 and 3 videos, a press at
// level 8 pulses the tip and, with no earlier confirmation, ends there. At level 10 it stores the
// confirmation and turns to the videos; with 3 of them counted the same press goes on to the
// withdrawal.
void Subscribe::Withdraw() {
    HOTFIX(Withdraw);
    if (_level < Condition(kLevelRow)) {
        PulseTip();
    } else {
        engine::Settings::SetInt("LevelFinishVarno", 1);
        if (_taskTip) _taskTip->text = VideoText();
        ShowMain(false);
    }
    // Reads back the flag that may have been stored just above, so a press that confirms the level
    // continues with the video check.
    if (engine::Settings::GetInt("LevelFinishVarno", 0) != 1) return;
    if (_adCount < Condition(kVideoRow)) {
        PulseTip();
        return;
    }
    ShowMain(true);
    // A value other than 0 means a linked account; otherwise the prompt opens, and BindWX is the
    // step that follows.
    if (Modules::wx_bang != 0)
        SubscribeTradeout();
    else if (_noBindWXObj)
        _noBindWXObj->SetActive(true);
}

void Subscribe::BindWX() {
    HOTFIX(BindWX);
    engine::Ref<Subscribe> self(this);
    GetJavaManager::GetInstance().BindWechat([self](const std::string& text) {
        if (!self) return;
        // The length is checked first because the subtraction would wrap around for texts under
        // four characters.
        if (text.size() >= 4 && text.compare(text.size() - 4, 4, "Fail") == 0) {
            if (auto* target = Placed(PopTip::Instance)) target->ShowPop("该微信已使用");
            return;
        }
        if (self->_noBindWXObj) self->_noBindWXObj->SetActive(false);
        // Recorded before WXBind, so that the link is passed on with this panel's kind of
        // withdrawal already set.
        Modules::withdrawalType = WithdrawalType::SubscribeWithdrawal;
        if (DataManager::Instance) DataManager::Instance->WXBind(text);
    });
}

void Subscribe::SubscribeTradeout() {
    HOTFIX(SubscribeTradeout);
    // The task id comes from the latest reply that carried draw_info, so one must have been taken
    // in before.
    if (DataManager::Instance) DataManager::Instance->TradeoutMakeDraw(draw_info.task_id);
}

void Subscribe::ClickWatchAd() {
    HOTFIX(ClickWatchAd);
    // isClick is true while presses are accepted; CountVideo clears it and its tween sets it
    // again.
    if (!isClick) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("操作频繁，请稍后再试");
        return;
    }
    // The cap is compared with the stored count, which CountVideo writes after each paid video.
    if (engine::Settings::GetInt("SubscribeAdCount", 0) >= kDailyVideoCap) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("今日次数已用完，请明日再来");
        return;
    }
    engine::Ref<Subscribe> self(this);
    // Only a paid video counts, and once.
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-subscribe-watch"), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        self->CountVideo();
    });
}

// Books one paid video: it locks the watch button, raises and stores the count, reports it and
// updates the tip. The caller has to make sure that a video gets here once, since each call adds
// 1.
void Subscribe::CountVideo() {
    HOTFIX(CountVideo);
    isClick = false;
    _adCount += 1;
    if (DataManager::Instance) DataManager::Instance->AdHis("subscribeTask");
    engine::Settings::SetInt("SubscribeAdCount", _adCount);
    // The method is called by its name as text, so renaming ShowIntersAd means changing this
    // string too.
    if (_adCount % kInterstitialEvery == 0) engine::Timers::Invoke(this, "ShowIntersAd", kInterstitialDelay);
    GetJavaManager::GetInstance().MobEvent("click_precrash_watchVideo");
    if (_taskTip) _taskTip->text = VideoText();
    engine::Ref<Subscribe> self(this);
    timeCount = 0;
    // A tween serves as the timer of the lock. Its value runs from 0 to 1, so timeCount is the
    // elapsed share of the 3 seconds.
    engine::Tweens::Value(this, 0, 1, kClickLockSeconds,
                          [self](float v) {
                              if (self) self->timeCount = v;
                          })
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->isClick = true;
        });
    // Equality catches the video that completes the condition: with a need of 3, the third one
    // brings back the main button.
    if (_adCount == Condition(kVideoRow)) ShowMain(true);
}

// Counts towards the last second of the day, by the clock of Util::DateNow. At 23:00:00, 82800
// seconds have passed, which leaves 86400 - 1 - 82800 = 3599. At 23:59:59 the rest is 0 and no
// countdown starts.
void Subscribe::ShowCountDownTime() {
    HOTFIX(ShowCountDownTime);
    auto now = Util::DateNow();
    auto midnight = std::chrono::floor<std::chrono::days>(now);
    // The difference is used as a number of seconds, so the time from DateNow must have a
    // resolution of one second.
    int passed = static_cast<int>((now - midnight).count());
    int seconds = kSecondsPerDay - 1 - passed;
    countDownTime = seconds;
    if (seconds > 0) CheckSubscribeCountDown();
}

void Subscribe::CheckSubscribeCountDown() {
    HOTFIX(CheckSubscribeCountDown);
    // Earlier countdowns are stopped first; StatusExchange can run repeatedly, and two routines
    // would write different times into the same text.
    for (engine::RoutineId id : _acttimeCorList) engine::StopRoutine(id);
    _acttimeCorList.clear();
    _acttimeCorList.push_back(engine::StartRoutine(this, countDownSubscribe(countDownTime)));
}

engine::Routine Subscribe::countDownSubscribe(int seconds) {
    HOTFIX_ROUTINE(countDownSubscribe, seconds)
    int n = seconds;
    while (n > 0) {
        // The text is written before the wait, so a start value of 2 shows 2, then 1, and hides
        // the tip after two seconds.
        if (_subscribeTipObj) _subscribeTipObj->text = DatePassHelper::splitSecondToStringSubscribe(n) + "后可领取";
        --n;
        auto wait = engine::WaitSeconds(1);
        co_await wait;
    }
    // The end of the countdown just clears the tip. _status remains reserved until a server reply
    // changes it.
    if (_subscribeTipObj) {
        _subscribeTipObj->text = "";
        _subscribeTipObj->gameObject().SetActive(false);
    }
}

void Subscribe::ShowIntersAd() {
    HOTFIX(ShowIntersAd);
    // The type is set before the ad is shown, so that it is in place for whatever the ad reports.
    if (DataManager::Instance) DataManager::Instance->_intersAd_type = "SubscribeWatchAd";
    GetJavaManager::GetInstance().IntersAdShow(engine::BuildSettings::Get("ad-subscribe-view"));
}

void Subscribe::PulseTip() {
    HOTFIX(PulseTip);
    if (_taskTip) TipTween(&_taskTip->gameObject());
}

void Subscribe::TipTween(engine::Ref<engine::SceneObject> target) {
    HOTFIX(TipTween, target);
    if (!target) return;
    engine::Tweens::ScaleUniform(&target->transform(), kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([target] {
            // The target is checked again because it may have been destroyed during the first half
            // of the pulse.
            if (target)
                engine::Tweens::ScaleUniform(&target->transform(), 1, kPulseSeconds).SetEase(engine::Ease::Linear);
        });
}

void Subscribe::ShowCloseBtn() {
    HOTFIX(ShowCloseBtn);
    if (_closeBtnObj) _closeBtnObj->SetActive(true);
    if (_backBtnObj) _backBtnObj->SetActive(true);
}

// Closes at once, except when "ShowSubscribeFirst" is 1: then the panel shrinks and flies to its
// button on the play screen, and ResetPos does the closing at the end of the flight.
void Subscribe::ClosePanel() {
    HOTFIX(ClosePanel);
    GetJavaManager::GetInstance().NativeAdHide();
    GetJavaManager::GetInstance().NativeAdCache();
    if (engine::Settings::GetInt("ShowSubscribeFirst", 0) != 1 || !_rootTrans) {
        Close();
        return;
    }
    engine::Transform* root = &_rootTrans->transform();
    engine::Tweens::Scale(root, {0, 0, 0}, kFlightSeconds);
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    engine::SceneObject* button = screen ? screen->_btnSubscribeObj.Get() : nullptr;
    // Without a play screen or button the flight goes to the origin.
    engine::Vec3 target = button ? button->transform().position() : engine::Vec3(0, 0, 0);
    engine::Ref<Subscribe> self(this);
    engine::Tweens::Move(root, target, kFlightSeconds).OnComplete([self] {
        if (self) self->ResetPos();
    });
    // Stored as the flight starts, so the following closes take the direct path.
    engine::Settings::SetInt("ShowSubscribeFirst", 2);
}

// Ends the flight: the root goes back to the origin for the next opening, the panel closes, and
// the sign-in pop-up may follow.
void Subscribe::ResetPos() {
    HOTFIX(ResetPos);
    if (_rootTrans) _rootTrans->transform().SetPosition({0, 0, 0});
    Close();
    // The sign-in pop-up needs level 6 or higher, no "SignInFirst" key and a "first" of exactly 2.
    if (_level >= kSignInLevel && !engine::Settings::HasKey("SignInFirst") &&
        engine::Settings::GetInt("first", 0) == kFirstPopUpsBeforeSignIn) {
        if (DataManager::Instance) DataManager::Instance->SubscribeOpenSignInPanel();
        Fruit::GameManager* screen = Placed(PlayRules::Gm());
        if (engine::SceneObject* button = screen ? screen->_btnSignInObj.Get() : nullptr) button->SetActive(true);
        // Both writes keep this from happening again: the key now exists, and "first" moves from 2
        // to 3.
        engine::Settings::SetInt("SignInFirst", 1);
        engine::Settings::SetInt("first", kFirstPopUpsBeforeSignIn + 1);
    }
}

void Subscribe::Close() {
    HOTFIX(Close);
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::Subscribe, false);
}

DEFINE_DESCRIPTION(Subscribe)
