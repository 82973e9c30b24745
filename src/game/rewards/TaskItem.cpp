/*
 * Fills one row of the red-packet list and gives its button the action that fits the row's status.
 * SetData stores a record and resets the row, and ButClick later branches on the stored status. On
 * the current row a paid video leads to a server post, whose reply slides the bar, replaces the
 * status and then either wakes the next waiting row or starts a cool-down. Progress is animated as
 * a scaled integer that a tween writes and a per-frame callback draws. That callback and the
 * cool-down run on the shared update host, so they must be removed before the row goes away.
 */
#include "game/rewards/TaskItem.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/core/UpdateHost.h"
#include "game/core/UpdateHostMgr.h"
#include "game/core/UtilRecords.h"
#include "game/rewards/BarNumbers.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/RewardSprites.h"
#include "game/rewards/RewardTexts.h"
#include "game/rewards/TaskMg.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HbRecords.h"
#include "game/webservices/HttpTool.h"

using reward_texts::GeneralNumber;

namespace {
constexpr float kProgressSeconds = 1.5f;
// Equal to kProgressSeconds, so the next row starts to slide about when the finished row's bar has
// arrived.
constexpr float kNextTaskDelay = 1.5f;
constexpr int kCoolDownSeconds = 5;
constexpr int kRecoverSeconds = 3;

// Widget references may be unset; this helper and Write skip such a widget, so callers need no
// check of their own.
void Show(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}
void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->text = text;
}
}  // namespace

// Image and button are taken from _corButObj and replace whatever the two references held; the
// later look and click changes go through them.
void TaskItem::OnCreate() {
    if (_corButObj) {
        _corButImg = _corButObj->GetComponent<engine::Image>();
        _corBut = _corButObj->GetComponent<engine::Button>();
    }
    if (_timeTxt) _timeTxt->gameObject().SetActive(false);
}

// Both the progress callback and the cool-down are held by the shared host and use this row, so
// they would go on running against a destroyed object if they were not ended here.
void TaskItem::OnDestroy() {
    StopProgressAnimation();
    if (coolDown_) engine::StopRoutine(coolDown_);
    coolDown_ = 0;
}

// The server sends progress as text. Text that cannot be read is logged, and the value from
// ReadNumber is still returned to the caller.
float TaskItem::ProgressPercent() const {
    bool ok = false;
    float p = reward_texts::ReadNumber(_task_progress, &ok);
    if (!ok) Modules::LogErrorFormat("task_progress == {0}", _task_progress);
    return p;
}

// The text comes separately from the number so that the label keeps the digits it was given. The
// slider runs from 0 to 1: 45 percent sets it to 0.45.
void TaskItem::ShowProgress(float percent, const std::string& text) {
    Write(_jinDuTxt, text + "%");
    if (_finSlider) _finSlider->SetValue(percent / 100.0f);
}

void TaskItem::PlainLook() {
    if (_corButImg && !_btBg.empty()) _corButImg->sprite = _btBg[0];
    if (_tipImg && !_txtBg.empty()) _tipImg->sprite = _txtBg[0];
}

void TaskItem::ActiveLook() {
    if (_corButImg && _btBg.size() > 1) _corButImg->sprite = _btBg[1];
    if (_tipImg && _txtBg.size() > 1) _tipImg->sprite = _txtBg[1];
}

// Serves new and reused rows alike. The fields are stored first because ProgressPercent and the
// status switch below read them.
void TaskItem::SetData(const HBData& data, TaskMg* panel) {
    _taskMg = panel;
    _hongbaoid = data.hongbao_id;
    _status = data.hb_status;
    _task_sign = data.task_sign;
    _task_progress = data.task_progress;
    _task_level = data.task_level;
    Write(_moneyTxt, reward_texts::FenToYuan(data.amount));
    ShowProgress(ProgressPercent(), _task_progress);
    Write(_friendDes, fmt::format("通关第{}关可解锁", _task_level));
    // A reused row starts from its plain state: buttons, cool-down and tip as a new row has them.
    if (coolDown_) engine::StopRoutine(coolDown_);
    // Zero means that no cool-down is running.
    coolDown_ = 0;
    StopProgressAnimation();
    Show(_corButObj, true);
    Show(_tipButObj, false);
    if (_timeTxt) _timeTxt->gameObject().SetActive(false);
    Show(_fingerTipObj, false);
    // An unknown status falls to the default and leaves mask, sprites and button as they were.
    switch (_status) {
        case kLocked:
        case kWaiting:
            Show(_maskBg, false);
            PlainLook();
            // Replaces the progress shown above: a locked or waiting row reads 0.00% whatever the
            // server sent. The stored value appears once BecomeCurrent slides the bar to it.
            ShowProgress(0, "0.00");
            if (_status == kWaiting && _corBut) _corBut->interactable = true;
            break;
        case kComplete:
            Show(_maskBg, false);
            PlainLook();
            if (_corBut) _corBut->interactable = true;
            Show(_friendTxtObj, false);
            break;
        case kWithdrawn:
            Show(_maskBg, false);
            PlainLook();
            break;
        case kCurrent:
            Show(_maskBg, false);
            ActiveLook();
            if (_corBut) _corBut->interactable = true;
            // Starting point for the next slide, in units of 1/100000 percent. The cast drops the
            // fraction before scaling, so "37.8" gives 37 and then 3700000.
            _sliderValue = _kuoDaBL * static_cast<int>(ProgressPercent());
            break;
        case kSignInComplete:
            Show(_maskBg, false);
            // The button sprite for this status comes from the sprite sheet, not from _btBg; the
            // caption is still the plain one.
            if (_corButImg) _corButImg->sprite = reward_sprites::Sheet("btn_green");
            if (_tipImg && !_txtBg.empty()) _tipImg->sprite = _txtBg[0];
            if (_corBut) _corBut->interactable = true;
            Show(_friendTxtObj, false);
            break;
        default:
            break;
    }
    if (_friendDes) _friendDes->gameObject().SetActive(false);
}

void TaskItem::ButClick() {
    if (_taskMg) {
        // Recorded before any action, because TXSuccess later removes the row whose id matches
        // this one.
        _taskMg->_selectedHBId = _hongbaoid;
        _taskMg->StopFingerTween();
    }
    Modules::LogFormat("_status== {0}", _status);
    switch (_status) {
        case kLocked:
            if (auto* target = Placed(PopTip::Instance))
                target->ShowPop(fmt::format("通关第{}关后可领取", _task_level));
            break;
        case kWaiting:
            if (auto* target = Placed(PopTip::Instance)) target->ShowPop("进度达到100%才可领取");
            break;
        case kComplete:
            // Withdrawal needs a linked WeChat account. With wx_bang at zero the panel shows its
            // link prompt for this red packet and no withdrawal is requested.
            if (Modules::wx_bang != 0) {
                if (DataManager::Instance) {
                    DataManager::Instance->_tradeoutFromTask = true;
                    DataManager::Instance->Tradeout(_hongbaoid);
                }
            } else if (_taskMg) {
                _taskMg->ShowBindWX(true, _hongbaoid);
            }
            break;
        case kCurrent:
            WatchVideo();
            break;
        case kSignInComplete:
            if (auto* target = Placed(PopTip::Instance))
                target->ShowPop(
                    fmt::format("需要累计签到{}天，已签到{}天", _task_sign, _taskMg ? _taskMg->_sign_day : 0));
            break;
        default:
            break;
    }
}

// The limit is read from the "ad_count" setting, while the callback raises Modules::ad_count and
// writes that into the setting, so a change to one has to keep the other in step. With 39 stored
// one more video starts; with 40 only the message appears.
void TaskItem::WatchVideo() {
    if (engine::Settings::GetInt("ad_count", 0) >= kDailyVideoCap) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("我累了，请去别处观看吧");
        return;
    }
    GetJavaManager::GetInstance().MobEvent("click_watchvideo");
    engine::Ref<TaskItem> self(this);
    // A video reaches the callback twice (paid, then closed); only the paid call counts, once.
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-task-row"), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        // Counted before the request goes out, so a watched video uses up part of the daily limit
        // even if the post fails or there is no HttpTool.
        Modules::ad_count += 1;
        if (DataManager::Instance) DataManager::Instance->AdHis("taskHb");
        engine::Settings::SetInt("ad_count", Modules::ad_count);
        self->_adTip = "恭喜获得提现进度";
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop(self->_adTip);
        auto form = WebForm::Make();
        std::string id = std::to_string(self->_hongbaoid);
        form->AddField("hongbao_id", id);
        if (!HttpTool::Instance) return;
        HttpTool::Instance->Post(EnumExtension::GetDescription(WebType::UpdateHbTask, true).value_or(""), id, form,
                                 [self](const std::string& text) {
                                     if (self) self->UpdateHbTaskCallBack(text);
                                 });
    });
}

// May be called at any time, even with nothing running: the tween and the callback are each
// checked first. animating_ records whether the callback was added, so it is removed only then.
void TaskItem::StopProgressAnimation() {
    if (progressTween_.IsActive()) progressTween_.Kill();
    // A host that a scene clear took has dropped its callbacks with it.
    if (animating_) {
        UpdateHostMgr& host = UpdateHostMgr::GetInstance();
        if (host.controller) host.RemoveUpdateListener(Callback<>(this, &TaskItem::JinDuSliderUpdate));
    }
    animating_ = false;
}

// Slides _sliderValue to target, in 1/100000 percent. A running slide is stopped first, so there
// is one tween and one per-frame callback at a time.
void TaskItem::AnimateProgressTo(int target, float seconds, std::function<void()> done) {
    StopProgressAnimation();
    animating_ = true;
    UpdateHostMgr::GetInstance().AddUpdateListener(Callback<>(this, &TaskItem::JinDuSliderUpdate));
    engine::Ref<TaskItem> self(this);
    progressTween_ = engine::Tweens::Value(this, static_cast<float>(_sliderValue), static_cast<float>(target), seconds,
                                           [self](float v) {
                                               // The tween only moves the number; JinDuSliderUpdate
                                               // turns it into text and bar position on the host's
                                               // next update.
                                               if (self) self->_sliderValue = static_cast<int>(v);
                                           })
                         .SetEase(engine::Ease::Linear)
                         .OnComplete([self, done] {
                             if (!self) return;
                             // done runs before the stop, but both happen in the same call, so no
                             // further frame can overwrite the exact final text that done writes.
                             if (done) done();
                             self->StopProgressAnimation();
                         });
}

void TaskItem::JinDuSliderUpdate() {
    // Undoes the scaling and rounds to two decimals: 1234567 becomes 12.34567 and then 12.35.
    double q = std::nearbyint(_sliderValue * 0.00001 * 100.0) / 100.0;  // halves to even
    Write(_jinDuTxt, BarNumbers::Fixed2(q, BarNumbers::kDoubleDigits) + "%");
    if (_finSlider) _finSlider->SetValue(std::stof(BarNumbers::Fixed2(q / 100.0, BarNumbers::kDoubleDigits)));
}

// Handles the server's answer to a watched video. A reply without data, or with a progress that is
// not a finite number, leaves the row as it was, and no cool-down starts.
void TaskItem::UpdateHbTaskCallBack(const std::string& str) {
    Modules::LogFormat("UpdateHbTaskCallBack == {0}", str);
    UpdateHbTask reply = Util::FromJson<UpdateHbTask>(str);
    if (!reply.data) return;
    float p = reply.data->task_progress;
    // Converting NaN or infinity to int is undefined, so such a value must not reach the cast
    // below.
    if (!std::isfinite(p)) return;
    // Unlike SetData and BecomeCurrent, this keeps the fraction: 37.5 becomes 3750000. A full 100
    // is 10000000, which fits an int easily.
    _targetValue = static_cast<int>(p * _kuoDaBL);
    engine::Ref<TaskItem> self(this);
    AnimateProgressTo(_targetValue, kProgressSeconds, [self, p] {
        self->_sliderValue = self->_targetValue;
        self->ShowProgress(p, GeneralNumber(p));
    });
    if (auto* target = Placed(PopManager::Instance)) target->AdTween(p);
    // Takes effect while the bar is still sliding, so a click during the slide already acts on the
    // new status.
    _status = reply.data->hb_status;
    if (_status == kComplete || _status == kSignInComplete) {
        PlainLook();
        Show(_friendTxtObj, false);
        // The rows are siblings under the list content. The first one still waiting, in child
        // order, takes over, and the break keeps a second from following it. This row cannot
        // match, since its own status has just changed.
        if (engine::Transform* parent = transform().parent()) {
            for (engine::Transform* child : parent->Children()) {
                TaskItem* row = child->gameObject().GetComponent<TaskItem>();
                if (row && row->_status == kWaiting) {
                    engine::Ref<TaskItem> next(row);
                    engine::Tweens::Delay(row, kNextTaskDelay, [next] {
                        if (next) next->BecomeCurrent();
                    });
                    break;
                }
            }
        }
    } else if (_status == kCurrent) {
        // Only one cool-down may run. Two would both write the countdown text, and the earlier one
        // would bring the button back too soon.
        if (coolDown_) engine::StopRoutine(coolDown_);
        // On the shared host: closing the panel hides the row, and the cool-down must still end.
        coolDown_ = UpdateHostMgr::GetInstance().StartRoutine(CoolDown());
    }
}

// Makes a waiting row the current one and slides its bar from the present _sliderValue to the
// stored progress.
void TaskItem::BecomeCurrent() {
    ActiveLook();
    float progress = ProgressPercent();
    // The slide aims at the whole percent: "37.8" runs to 37, and the completion step then writes
    // 37.8% and sets the bar to match.
    _targetValue = _kuoDaBL * static_cast<int>(progress);
    if (_corBut) _corBut->interactable = true;
    // Set before the slide ends, so clicks and the panel's search for the current row see the
    // change at once.
    _status = kCurrent;
    engine::Ref<TaskItem> self(this);
    AnimateProgressTo(_targetValue, kProgressSeconds, [self, progress] {
        self->_sliderValue = self->_targetValue;
        self->ShowProgress(progress, self->_task_progress);
        if (auto* target = Placed(PopManager::Instance)) target->SetSlider(progress);
    });
}

// Swaps the action button for the tip button while the label counts from 00:05 to 00:01, one
// second each, then swaps them back.
engine::Routine TaskItem::CoolDown() {
    Show(_corButObj, false);
    Show(_tipButObj, true);
    if (_timeTxt) _timeTxt->gameObject().SetActive(true);
    for (int s = kCoolDownSeconds; s >= 1; --s) {
        Write(_timeTxt, fmt::format("00:{:02}", s));
        auto second = engine::WaitSeconds(1);
        co_await second;
    }
    Show(_corButObj, true);
    Show(_tipButObj, false);
    Write(_timeTxt, "");
    // Marks the routine as finished, so that SetData and OnDestroy do not try to stop it
    // afterwards.
    coolDown_ = 0;
}

void TaskItem::ControlFingerTipObj(bool show) {
    Show(_fingerTipObj, show);
}

void TaskItem::ClickTipBut() {
    tipStr = "正在加载视频，请稍等…";
}

// Makes a waiting row current without the slide that BecomeCurrent adds; rows in another status
// are left alone.
void TaskItem::SwitchState() {
    if (_status != kWaiting) return;
    ActiveLook();
    if (_corBut) _corBut->interactable = true;
    _status = kCurrent;
}

engine::Routine TaskItem::RecoverClick() {
    for (int s = kRecoverSeconds; s >= 1; --s) {
        Write(_timeTxt, std::to_string(s));
        auto second = engine::WaitSeconds(1);
        co_await second;
    }
    if (_corBut) _corBut->interactable = true;
    if (_tipImg) _tipImg->gameObject().SetActive(true);
}

void TaskItem::SetIntervalTime(std::function<void()> act) {
    intervalTime = kCoolDownSeconds;
    if (act) act();
}

DEFINE_DESCRIPTION(TaskItem)
