/*
 * Runs the sign-in panel and its staged withdrawal. SetData reads the server's configuration,
 * fills the day cells and picks the stage to show: money, then levels, then two rounds of videos.
 * Progress is kept in the Settings flags SignLevel1 to SignLevel4; TXBtnClick sets the first two,
 * CountVideo the last two, and DealSignInTradeout clears them. Server amounts are in hundredths of
 * a yuan, while _getMoney is in yuan, so each crossing divides by 100.
 */
#include "game/rewards/DaysMgr.h"

#include <cmath>

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/core/UtilRecords.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/RewardSprites.h"
#include "game/rewards/RewardTexts.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/Message.h"

DaysMgr::DaysMgr() {
    HOTFIX_CTOR();
}

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kClickLockSeconds = 0.1f;
constexpr float kInterstitialDelay = 2;
constexpr int kSignButtonHint = 1;  // child of the home screen's sign-in button
// Positions in draw_conf. The rows are read by index, so this order has to match the
// configuration's.
enum DrawRow : size_t { kMoneyRow = 0, kLevelRow = 1, kFirstVideoRow = 2, kSecondVideoRow = 3 };

const char* const kMoneyFormat =
    "<color=#874c29>满</color><color=#ff0000>{0}元</color><color=#874c29>可提现({1}/{2})</color>";
const char* const kLevelFormat =
    "<color=#874c29>满</color><color=#ff0000>{0}关</color><color=#874c29>可提现({1}/{2})</color>";
const char* const kVideoFormat =
    "<color=#874c29>满</color><color=#ff0000>{0}个广告</color><color=#874c29>可提现({1}/{2})</color>";

// The condition texts number their places {0} {1} {2}; {2} repeats the threshold.
std::string Condition(const char* format, const std::string& threshold, const std::string& current) {
    std::string text = format;
    auto put = [&text](const std::string& mark, const std::string& value) {
        // The search goes on behind the inserted value, so a value that contained the mark itself
        // could not make the loop endless.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    };
    // With threshold 50 and current 12, the level text reads 满50关可提现(12/50).
    put("{0}", threshold);
    put("{1}", current);
    put("{2}", threshold);
    return text;
}

// A flag that was never saved, or was deleted, counts as not set.
bool Marked(const char* key) {
    return engine::Settings::GetInt(key, 0) == 1;
}

engine::SceneObject* HomeSignInButton() {
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    return screen ? screen->_btnSignInObj.Get() : nullptr;
}
}  // namespace

// Loads the saved counters into the fields at every opening; CountVideo adds to the fields and
// writes them back, so stale fields would overwrite the saved values.
void DaysMgr::OnEnable() {
    HOTFIX(OnEnable);
    _level = engine::Settings::GetInt("LevCount", 0);
    _signAdCount = engine::Settings::GetInt("SignAdCount", 0);
    _signAdCountTag = engine::Settings::GetInt("SignAdCountTag", 0);
}

// A missing row is logged and read as 0, which keeps an incomplete configuration from causing an
// out-of-range access.
int DaysMgr::DrawValue(size_t row) const {
    HOTFIX(DrawValue, row);
    if (row < _getSignConfJson.draw_conf.size()) return _getSignConfJson.draw_conf[row].value;
    Modules::LogError("DaysMgr: the sign-in configuration has no withdrawal row " + std::to_string(row));
    return 0;
}

int DaysMgr::StageYuan() const {
    HOTFIX(StageYuan);
    // Integer division drops the part below one yuan: 3000 gives 30, and so does 3050.
    return DrawValue(kMoneyRow) / 100;
}

// Fill of the bar toward the withdrawal amount; a missing amount reads as reached.
float DaysMgr::FillOf(float money) const {
    HOTFIX(FillOf, money);
    int stage = StageYuan();
    if (stage <= 0) return 1;
    // 15 yuan toward a stage of 30 fills half the bar. The result may exceed 1; SetSliderImgValue
    // caps it.
    float fill = money / static_cast<float>(stage);
    return std::isfinite(fill) ? fill : 0;
}

void DaysMgr::SetData(const std::string& message) {
    HOTFIX(SetData, message);
    Message m(message);
    dataStr = m.dataStr;
    _getSignConfJson = Util::FromJson<GetSignConfData>(dataStr);
    if (_daysParTrans) {
        const auto& cells = _daysParTrans->transform().Children();
        if (_getSignConfJson.sign_conf.size() < cells.size())
            Modules::LogError("DaysMgr: fewer sign-in days than day cells");
        // Stops at the shorter of the two lists, so surplus cells keep their look and surplus days
        // are ignored.
        for (size_t i = 0; i < cells.size() && i < _getSignConfJson.sign_conf.size(); ++i)
            if (auto* cell = cells[i]->gameObject().GetComponent<DayItem>())
                cell->SetStatus(_getSignConfJson.sign_conf[i], this);
    }
    // Without user information a default record is used and the rest of the method runs unchanged.
    const UserSignInfo info = _getSignConfJson.user_sign_info ? *_getSignConfJson.user_sign_info : UserSignInfo{};
    SetMoney(static_cast<float>(info.sign_amount) / 100);
    SetSliderImgValue(_getMoney > static_cast<float>(StageYuan()) ? 1 : FillOf(_getMoney));
    _user_sign_status = info.user_sign_status;
    _sign_draw_times = info.sign_draw_times;
    const auto& rows = _getSignConfJson.draw_conf;
    // The money stage is passed only if the amount suffices, the server marks the row with status
    // 1 and the player has already claimed it with a click (SignLevel1). Both amounts are compared
    // in hundredths, before any rounding.
    bool moneyStage = info.sign_amount >= DrawValue(kMoneyRow) && !rows.empty() && rows[kMoneyRow].status == 1 &&
                      Marked("SignLevel1");
    if (!moneyStage) {
        ShowMoneyText();
    } else if (rows.size() > kLevelRow && rows[kLevelRow].status == 1 && Marked("SignLevel2")) {
        if (Marked("SignLevel3")) {
            ShowVideoText(kSecondVideoRow);
            // In the second video round the ad button stays until the saved count reaches the
            // threshold; after that the withdrawal button takes its place.
            BtShow(engine::Settings::GetInt("SignAdCount", 0) < DrawValue(kSecondVideoRow));
        } else {
            ShowVideoText(kFirstVideoRow);
            BtShow(true);
        }
    } else {
        ShowLevelText();
    }
    // Any status other than 0 means that today is already signed.
    SetSignButton(_user_sign_status != 0);
}

void DaysMgr::SetSignButton(bool signedToday) {
    HOTFIX(SetSignButton, signedToday);
    if (_signInBtnImg)
        if (auto sprite = reward_sprites::Sheet(signedToday ? "btn_gray" : "btn_yellow"))
            _signInBtnImg->sprite = sprite;
    // The object behind _maskOj goes with the yellow button: it is visible while signing in is
    // still possible and hidden afterwards.
    if (_maskOj) _maskOj->SetActive(!signedToday);
}

void DaysMgr::ShowMoneyText() {
    HOTFIX(ShowMoneyText);
    std::string stage = std::to_string(StageYuan());
    if (_friendTipTxt) _friendTipTxt->text = Condition(kMoneyFormat, stage, reward_texts::GeneralNumber(_getMoney));
}

void DaysMgr::ShowLevelText() {
    HOTFIX(ShowLevelText);
    if (_friendTipTxt)
        _friendTipTxt->text = Condition(kLevelFormat, std::to_string(DrawValue(kLevelRow)), std::to_string(_level));
}

void DaysMgr::ShowVideoText(size_t row) {
    HOTFIX(ShowVideoText, row);
    if (_friendTipTxt)
        _friendTipTxt->text = Condition(kVideoFormat, std::to_string(DrawValue(row)), std::to_string(_signAdCount));
}

// Signing in costs one paid video. The callback only reports the sign-in and plays the effects;
// the button, the status and the day cell change in SignInDeal.
void DaysMgr::SignInBtnClick() {
    HOTFIX(SignInBtnClick);
    if (_user_sign_status != 0) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("今日已签到");
        return;
    }
    GetJavaManager::GetInstance().MobEvent("click_signBtn");
    engine::Ref<DaysMgr> self(this);
    // The host reports a video twice (paid, then closed): only a paid video signs in, and once.
    auto paid = std::make_shared<bool>(false);
    // The paid flag sits behind a shared pointer, so every copy of the callback sees the same
    // value. The Ref covers a panel that is destroyed while the video plays.
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-sign-in-video"), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        if (engine::SceneObject* button = HomeSignInButton()) {
            const auto& children = button->transform().Children();
            // The hint is the second child of the home button, so it is touched only if there are
            // at least two children.
            if (static_cast<int>(children.size()) > kSignButtonHint)
                children[kSignButtonHint]->gameObject().SetActive(false);
        }
        if (DataManager::Instance) DataManager::Instance->AdHis("SignInClick");
        GetJavaManager::GetInstance().MobEvent("sign_success");
        if (PopManager::Instance) {
            if (auto* target = Placed(PopManager::Instance)) target->transform().SetAsLastSibling();
            if (auto* target = Placed(PopManager::Instance)) target->OfflineHbAni(PopManager::EndTrans::_signIn);
        }
        if (DataManager::Instance) DataManager::Instance->SignAdd();
    });
}

// Applies a sign-in to the open panel without reloading the configuration. An amount of 30 adds
// 0.3 yuan.
void DaysMgr::SignInDeal(std::shared_ptr<SignAdd_SignInfo> info) {
    HOTFIX(SignInDeal, info);
    if (!info) return;
    SetSignButton(true);
    // From here on SignInBtnClick answers with the already-signed tip instead of a video.
    _user_sign_status = 1;
    _getMoney += static_cast<float>(info->amount) / 100;
    ShowMoneyText();
    SetMoney(_getMoney);
    SetSliderImgValue(FillOf(_getMoney));
    if (!_daysParTrans) return;
    // Cells are named from zero while days count from one: day 3 is looked up as DayItem2. If no
    // child has that name, no cell changes.
    std::string name = "DayItem" + std::to_string(info->sign_day - 1);
    for (engine::Transform* child : _daysParTrans->transform().Children())
        if (child->gameObject().GetName() == name) {
            if (auto* cell = child->gameObject().GetComponent<DayItem>()) cell->DealChange();
            break;
        }
}

// Two gates stand before the video: isClick, which CountVideo holds down briefly after a counted
// video, and the cap on the saved SignAdCountTag.
void DaysMgr::WatchAdClick() {
    HOTFIX(WatchAdClick);
    if (!isClick) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("操作频繁，请稍后再试");
        return;
    }
    if (engine::Settings::GetInt("SignAdCountTag", 0) >= kDailyVideoCap) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("今日观看次数已满，请明日再来");
        return;
    }
    engine::Ref<DaysMgr> self(this);
    // Only a paid video counts, and once: the host's later "closed" report changes nothing.
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-sign-in-watch"), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        self->CountVideo();
    });
}

// Books one paid video. Of the two counters, SignAdCount measures progress in the current round
// and is reduced when the second round begins, while SignAdCountTag only grows here and feeds the
// cap in WatchAdClick.
void DaysMgr::CountVideo() {
    HOTFIX(CountVideo);
    _signAdCount += 1;
    _signAdCountTag += 1;
    isClick = false;
    if (DataManager::Instance) DataManager::Instance->AdHis("SignInWatchAd");
    engine::Settings::SetInt("SignAdCount", _signAdCount);
    engine::Settings::SetInt("SignAdCountTag", _signAdCountTag);
    // Tested before the stage change below can lower the count. The timer finds the method by its
    // name, so renaming ShowIntersAd means changing this string too.
    if (_signAdCount % kInterstitialEvery == 0) engine::Timers::Invoke(this, "ShowIntersAd", kInterstitialDelay);
    GetJavaManager::GetInstance().MobEvent("sign_watchVideo");
    engine::Ref<DaysMgr> self(this);
    timeCount = 0;
    // The tween serves as a timer: after 0.1 seconds its completion allows the next click again.
    engine::Tweens::Value(this, 0, 1, kClickLockSeconds,
                          [self](float v) {
                              if (self) self->timeCount = v;
                          })
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->isClick = true;
        });
    // First video round: reaching its threshold sets SignLevel3, takes the cost off the counter
    // and turns the text to the second round.
    if (Marked("SignLevel2") && !Marked("SignLevel3")) {
        if (_signAdCount >= DrawValue(kFirstVideoRow)) {
            engine::Settings::SetInt("SignLevel3", 1);
            _signAdCount -= kStageThreeCost;
            // Saved at once, because the reduced count is also what SetData and the next opening
            // read.
            engine::Settings::SetInt("SignAdCount", _signAdCount);
            ShowVideoText(kSecondVideoRow);
        } else {
            ShowVideoText(kFirstVideoRow);
        }
    }
    // The flag is read anew, so a video that has just finished the first round is checked against
    // the second threshold in the same call, with the reduced count.
    if (Marked("SignLevel3")) {
        if (_signAdCount >= DrawValue(kSecondVideoRow)) {
            engine::Settings::SetInt("SignLevel4", 1);
            // The goal is reached, so the withdrawal button replaces the ad button.
            BtShow(false);
        }
        ShowVideoText(kSecondVideoRow);
    }
}

// Checks the conditions in order and stops at the first one that is unmet, showing its text with a
// pulse. Meeting the money or the level condition for the first time also stops here: that click
// only records the flag and moves on to the next condition, so several clicks are needed before a
// withdrawal.
void DaysMgr::TXBtnClick() {
    HOTFIX(TXBtnClick);
    if (_getMoney < static_cast<float>(StageYuan())) {
        PulseTip();
        return;
    }
    if (!Marked("SignLevel1")) {
        engine::Settings::SetInt("SignLevel1", 1);
        ShowLevelText();
        PulseTip();
        return;
    }
    if (_level < DrawValue(kLevelRow)) {
        ShowLevelText();
        PulseTip();
        return;
    }
    if (!Marked("SignLevel2")) {
        // From now on videos are wanted, so the ad button takes the place of the button just
        // clicked until CountVideo or SetData brings it back.
        BtShow(true);
        engine::Settings::SetInt("SignLevel2", 1);
        ShowVideoText(kFirstVideoRow);
        PulseTip();
        return;
    }
    // These flags come from CountVideo, not from a click; until both are set the click has no
    // effect.
    if (!Marked("SignLevel3") || !Marked("SignLevel4")) return;
    if (_signAdCount < DrawValue(kSecondVideoRow)) return;
    // A zero wx_bang opens the binding object instead of starting the withdrawal.
    if (Modules::wx_bang != 0)
        SignInTradeout();
    else if (_noBindWXObj)
        _noBindWXObj->SetActive(true);
}

void DaysMgr::BindWX() {
    HOTFIX(BindWX);
    engine::Ref<DaysMgr> self(this);
    GetJavaManager::GetInstance().BindWechat([self](const std::string& text) {
        if (!self) return;
        // Failure is recognised by a text ending in Fail; any other text is handed on to WXBind.
        // The length test comes first because size() - 4 would wrap around for a shorter text.
        if (text.size() >= 4 && text.compare(text.size() - 4, 4, "Fail") == 0) {
            if (auto* target = Placed(PopTip::Instance)) target->ShowPop("该微信已使用");
            return;
        }
        if (self->_noBindWXObj) self->_noBindWXObj->SetActive(false);
        // Set before WXBind is called, so the binding is already tied to a sign-in withdrawal.
        Modules::withdrawalType = WithdrawalType::SignInWithdrawal;
        if (DataManager::Instance) DataManager::Instance->WXBind(text);
    });
}

void DaysMgr::SignInTradeout() {
    HOTFIX(SignInTradeout);
    if (DataManager::Instance) DataManager::Instance->SignTradeout();
}

// Takes the withdrawn amount off the balance and starts the stages over.
void DaysMgr::DealSignInTradeout() {
    HOTFIX(DealSignInTradeout);
    // Uses the exact amount rather than StageYuan: 3050 takes off 30.5 yuan, not 30.
    _getMoney -= static_cast<float>(DrawValue(kMoneyRow)) / 100;
    SetSliderImgValue(FillOf(_getMoney));
    SetMoney(_getMoney);
    // SignAdCountTag is not in this list, so videos already watched still count toward the cap.
    for (const char* key : {"SignLevel1", "SignLevel2", "SignLevel3", "SignLevel4", "SignAdCount"})
        engine::Settings::DeleteKey(key);
    ShowMoneyText();
}

void DaysMgr::ShowIntersAd() {
    HOTFIX(ShowIntersAd);
    if (DataManager::Instance) DataManager::Instance->_intersAd_type = "SignInWatchAd";
    GetJavaManager::GetInstance().IntersAdShow(engine::BuildSettings::Get("ad-sign-in-inters"));
}

// Shows exactly one of the two buttons: the ad button for true, the withdrawal button for false.
void DaysMgr::BtShow(bool b) {
    HOTFIX(BtShow, b);
    if (_adBtnObj) _adBtnObj->SetActive(b);
    if (_txBtnObj) _txBtnObj->SetActive(!b);
}

// Field and text are set together here, so callers pass the new balance instead of writing only
// the field.
void DaysMgr::SetMoney(float yuan) {
    HOTFIX(SetMoney, yuan);
    _getMoney = yuan;
    if (_getMoneyTxt) _getMoneyTxt->text = reward_texts::Yuan(yuan);
}

void DaysMgr::SetSliderImgValue(float value) {
    HOTFIX(SetSliderImgValue, value);
    // A NaN or infinite value empties the bar.
    if (!std::isfinite(value)) value = 0;
    if (_sliderForImg) _sliderForImg->fillAmount = value >= 1 ? 1 : value;
}

void DaysMgr::PulseTip() {
    HOTFIX(PulseTip);
    if (_friendTipTxt) TipTween(&_friendTipTxt->gameObject());
}

void DaysMgr::TipTween(engine::Ref<engine::SceneObject> target) {
    HOTFIX(TipTween, target);
    if (!target) return;
    engine::Transform* t = &target->transform();
    // Grows to 1.2 and returns to 1. Both scales are absolute, so repeated pulses do not add up.
    // The Ref is tested again in the callback, as the object may be gone by then.
    engine::Tweens::ScaleUniform(t, kPulseScale, kPulseSeconds).SetEase(engine::Ease::Linear).OnComplete([target] {
        if (target) engine::Tweens::ScaleUniform(&target->transform(), 1, kPulseSeconds).SetEase(engine::Ease::Linear);
    });
}

void DaysMgr::ClosePanel() {
    HOTFIX(ClosePanel);
    // Without the saved SignInFirst flag, or without a root to move, the panel closes at once with
    // no flight.
    if (!Marked("SignInFirst") || !_rootTrans) {
        if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::SignInPanel, false);
        return;
    }
    engine::Transform* root = &_rootTrans->transform();
    engine::Tweens::Scale(root, {0, 0, 0}, kFlightSeconds);
    engine::SceneObject* button = HomeSignInButton();
    // The panel flies to the home screen's sign-in button, or to the origin if that button cannot
    // be found.
    engine::Vec3 target = button ? button->transform().position() : engine::Vec3(0, 0, 0);
    engine::Ref<DaysMgr> self(this);
    // Hiding is left to ResetPos at the end of the move; hiding the panel here would cut the
    // flight short.
    engine::Tweens::Move(root, target, kFlightSeconds).OnComplete([self] {
        if (self) self->ResetPos();
    });
    engine::Settings::SetInt("ShowSubscribeFirst", 2);
}

void DaysMgr::ResetPos() {
    HOTFIX(ResetPos);
    // Undoes the move before the panel is hidden, so the root does not stay at the button's
    // position.
    if (_rootTrans) _rootTrans->transform().SetPosition({0, 0, 0});
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::SignInPanel, false);
}

DEFINE_DESCRIPTION(DaysMgr)
