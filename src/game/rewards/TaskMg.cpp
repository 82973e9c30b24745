/*
 * Builds and runs the red-packet list. SetData parses the server text, shows the total and fills
 * the rows, reusing existing ones by position; each row gets a pointer back to the panel and
 * reports its clicks through _selectedHBId. Settings keys make the staged reveal and the counting
 * total happen only in the early stage of play. Closing is a timed flight followed by Close, which
 * hides the rows but keeps them for the next list.
 */
#include "game/rewards/TaskMg.h"

#include "engine/scene/Scene.h"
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
#include "game/rewards/RewardTexts.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HbRecords.h"

TaskMg::TaskMg() {
    // The methods below start with a HOTFIX line that repeats their own name and arguments, so a
    // changed signature has to be carried over to it.
    HOTFIX_CTOR();
}

namespace {
constexpr float kRevealDelay = 1.5f;
constexpr float kCountUpSeconds = 3;
constexpr float kFirstFlagDelay = 1;
constexpr float kFingerSeconds = 2;
constexpr float kPopTipSeconds = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kContentWidth = -17.90002f;
constexpr engine::Vec3 kContentTop{0.00002263f, -0.00009022911f, 0};

// True while the total is still to be counted up: the flag key is missing and "LevCount" is 1.
// SetMoney and OnUpdate both ask this, so they agree on who writes the label.
bool FirstCountUp() {
    return !engine::Settings::HasKey("FirstMoneyAni") && engine::Settings::GetInt("LevCount", 0) == 1;
}
}  // namespace

void TaskMg::OnCreate() {
    HOTFIX(OnCreate);
    // The resting height is saved once, so that OnEnable can put the panel back after a closing
    // flight has moved it.
    if (_rootObj) _rootObjPosY = _rootObj->transform().localPosition().y;
}

void TaskMg::OnEnable() {
    HOTFIX(OnEnable);
    _btnTrans = reward_motion::WithdrawButton();
    if (_rootObj) _rootObj->transform().SetLocalPosition({0, _rootObjPosY, 0});
    if (_versionTxt) _versionTxt->text = "版本:v" + std::string(PULPSTRIKE_VERSION);
    engine::Ref<TaskMg> self(this);
    // Used as a two-second timer: it has no setter, only a completion step. The current row is
    // looked up when the time is over, so a list that was filled in the meantime is taken into
    // account.
    _fingerTween = engine::Tweens::Value(this, startValue, endValue, kFingerSeconds, nullptr)
                       .SetEase(engine::Ease::Linear)
                       .OnComplete([self] {
                           if (!self) return;
                           if (TaskItem* row = self->GetStarttingTaskItem()) row->ControlFingerTipObj(true);
                       });
}

int TaskMg::SelectedHBId() const {
    HOTFIX(SelectedHBId);
    return _selectedHBId;
}

void TaskMg::SetData(const std::string& dataText) {
    HOTFIX(SetData, dataText);
    SpawnTaskItem(dataText);
}

void TaskMg::SpawnTaskItem(const std::string& dataText) {
    HOTFIX(SpawnTaskItem, dataText);
    MyHbData data = Util::FromJson<MyHbData>(dataText);
    // Total and sign-in days are taken over before the template check, so they are updated even if
    // no rows can be built.
    totalMoney = static_cast<float>(data.total_amount);
    _sign_day = data.sign_day;
    SetMoney(totalMoney);
    if (!_parent || !_rowTemplate) {
        Modules::LogError("TaskMg: no row template or list content");
        return;
    }
    engine::RectTransform* content = _parent->rectTransform();
    // The content is made as tall as its rows so that it can scroll to the last one: 10 rows give
    // 2200.
    if (content) content->sizeDelta = {kContentWidth, kRowHeight * static_cast<float>(data.list.size())};
    // Read before the loop, because push_back makes the vector grow. Below this index a slot
    // already exists and is reused, or refilled if its row has been destroyed; from it onwards
    // slots are appended.
    size_t kept = taskItmes.size();
    for (size_t i = 0; i < data.list.size(); ++i) {
        TaskItem* row = i < kept ? taskItmes[i].Get() : nullptr;
        if (!row) {
            engine::SceneObject& copy = engine::Scene::Current().Instantiate(*_rowTemplate, &_parent->transform());
            copy.SetName(std::to_string(data.list[i].hongbao_id));
            copy.transform().SetLocalPosition({0, 0, 0});
            copy.transform().SetLocalScale({1, 1, 1});
            row = copy.GetComponent<TaskItem>();
            if (i < kept)
                taskItmes[i] = row;
            else
                taskItmes.push_back(row);
        }
        if (row) row->SetData(data.list[i], this);
    }
    // Rows left over from a longer list would show their old red packets and buttons.
    for (size_t i = data.list.size(); i < taskItmes.size(); ++i)
        if (taskItmes[i]) taskItmes[i]->gameObject().SetActive(false);
    size_t shown = data.list.size();
    // Kept for FreshContent, which runs later and must not bring back rows left over from a longer
    // list.
    shownRows_ = shown;
    // Only the presence of the key counts. Rows are switched on here in either case, because Close
    // left them hidden.
    if (engine::Settings::HasKey("MainBFresh")) {
        for (size_t i = 0; i < shown && i < taskItmes.size(); ++i)
            if (taskItmes[i]) taskItmes[i]->gameObject().SetActive(true);
    } else if (shown > 0) {
        // With 10 rows, 0 to 6 appear now and 7 to 9 after 1.5 seconds. An empty list starts no
        // timer and leaves the key unset, so the staged reveal waits for the first list that has
        // rows.
        for (size_t i = 0; i < shown && i < taskItmes.size(); ++i)
            if (taskItmes[i]) taskItmes[i]->gameObject().SetActive(static_cast<int>(i) < kFirstRevealRows);
        // The method is given by name, here and in the other Invoke calls, so renaming it means
        // changing the string too.
        engine::Timers::Invoke(this, "FreshContent", kRevealDelay);
    }
    if (content) content->SetLocalPosition(kContentTop);
}

void TaskMg::FreshContent() {
    HOTFIX(FreshContent);
    for (size_t i = kFirstRevealRows; i < taskItmes.size(); ++i)
        if (taskItmes[i] && i < shownRows_) taskItmes[i]->gameObject().SetActive(true);
    if (_parent) _parent->transform().SetLocalPosition(kContentTop);
    // From now on SpawnTaskItem shows the whole list at once.
    engine::Settings::SetString("MainBFresh", "MainBVarno");
}

// total is in hundredths of a yuan. During the first count-up only whole yuan are shown: 1234
// gives a target of 12. Otherwise the exact amount is written at once.
void TaskMg::SetMoney(float total) {
    HOTFIX(SetMoney, total);
    if (FirstCountUp()) {
        changeTargetValue = static_cast<int>(total) / 100;
        engine::Ref<TaskMg> self(this);
        engine::Tweens::Value(this, static_cast<float>(_sliderValue), static_cast<float>(changeTargetValue),
                              kCountUpSeconds,
                              [self](float v) {
                                  if (self) self->_sliderValue = static_cast<int>(v);
                              })
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                // The flag ends the label updates in OnUpdate, so it is set one second after the
                // count has finished, which leaves time to draw the last number.
                if (self) engine::Timers::Invoke(self.Get(), "SetFirstMoneyFlag", kFirstFlagDelay);
            });
        return;
    }
    if (_totalMoneyTxt) _totalMoneyTxt->text = reward_texts::FenToYuan(total);
}

void TaskMg::SetFirstMoneyFlag() {
    HOTFIX(SetFirstMoneyFlag);
    engine::Settings::SetInt("FirstMoneyAni", 1);
}

void TaskMg::OnUpdate() {
    HOTFIX(OnUpdate);
    // Draws the number that the tween in SetMoney moves; once the flag is set, the label keeps its
    // text until another method writes it.
    if (FirstCountUp() && _totalMoneyTxt) _totalMoneyTxt->text = std::to_string(_sliderValue) + "元";
}

// Takes a paid-out amount, in the same hundredths as totalMoney, off label and total: 1250 less
// 300 leaves 950.
void TaskMg::DealMoney(int disMoney) {
    HOTFIX(DealMoney, disMoney);
    if (_totalMoneyTxt) _totalMoneyTxt->text = reward_texts::FenToYuan(totalMoney - static_cast<float>(disMoney));
    totalMoney -= static_cast<float>(disMoney);
}

// Removes the row of the red packet selected last, by a click or by ShowBindWX. The object is
// destroyed before erase drops the reference to it, and erase returns the next position, so the
// loop advances only in the other branch.
void TaskMg::TXSuccess() {
    HOTFIX(TXSuccess);
    for (auto it = taskItmes.begin(); it != taskItmes.end();) {
        if (*it && (*it)->HongBaoId() == _selectedHBId) {
            engine::Scene::Current().Destroy(&(*it)->gameObject());
            it = taskItmes.erase(it);
        } else {
            ++it;
        }
    }
}

void TaskMg::ClosePanel() {
    HOTFIX(ClosePanel);
    StopFingerTween();
    reward_motion::FlyShut(_rootObj.Get(), _btnTrans.Get(), kFlightSeconds);
    // Waits as long as the flight takes; an earlier Close would hide the panel in mid-air.
    engine::Timers::Invoke(this, "Close", kFlightSeconds);
}

void TaskMg::Close() {
    HOTFIX(Close);
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::TaskPanel, false);
    // Moving "Guide" from 1 to 2 makes this step run once; later closings skip it and only hide
    // panel and rows.
    if (engine::Settings::GetInt("Guide", 0) == 1 && engine::Settings::GetInt("LevCount", 0) == 1) {
        engine::Settings::SetInt("Guide", 2);
        if (auto* target = Placed(ButControlMgr::Instance)) target->NoThanks();
        if (auto* target = Placed(ButControlMgr::Instance)) target->HideOtherKinfe();
        if (DataManager::Instance) DataManager::Instance->DealActiveHb();
        if (Fruit::GameManager* screen = Placed(PlayRules::Gm()))
            for (engine::SceneObject* o : {screen->_btnGroupObj.Get(), screen->_tapToPlayObj.Get()})
                if (o) o->SetActive(true);
    }
    ReleadeInstances();
}

void TaskMg::ReleadeInstances() {
    HOTFIX(ReleadeInstances);
    for (auto& row : taskItmes)
        if (row) row->gameObject().SetActive(false);
}

void TaskMg::ClickButTips() {
    HOTFIX(ClickButTips);
    StopFingerTween();
}

void TaskMg::BindWX() {
    HOTFIX(BindWX);
    engine::Ref<TaskMg> self(this);
    GetJavaManager::GetInstance().BindWechat([self](const std::string& text) {
        if (!self) return;
        // A failed link leaves the prompt open, so the player can try again with another account.
        if (reward_motion::IsBindFail(text)) {
            self->ShowPopTip("该微信已使用", false);
            return;
        }
        self->CancelBind();
        // Withdrawal type and origin are set before WXBind is called, so that they already
        // describe this panel when it runs.
        Modules::withdrawalType = WithdrawalType::TaskWithdrawal;
        if (DataManager::Instance) {
            DataManager::Instance->_bindFromWallet = false;
            DataManager::Instance->WXBind(text);
        }
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("微信绑定成功");
    });
}

void TaskMg::CancelBind() {
    HOTFIX(CancelBind);
    if (_noBindWXObj) _noBindWXObj->SetActive(false);
}

void TaskMg::ShowBindWX(bool show, int id) {
    HOTFIX(ShowBindWX, show, id);
    // The id is stored even when show is false, so a call that only hides the prompt still changes
    // the selection.
    _selectedHBId = id;
    if (_noBindWXObj) _noBindWXObj->SetActive(show);
}

void TaskMg::ShowPopTip(const std::string& text, bool ignored) {
    HOTFIX(ShowPopTip, text, ignored);
    if (!_popTipObj) return;
    _popTipObj->SetActive(true);
    // The message goes into the first child; if that has no Text, the tip appears with the wording
    // it already had.
    const auto& children = _popTipObj->transform().Children();
    if (!children.empty())
        if (auto* t = children[0]->gameObject().GetComponent<engine::Text>()) t->text = text;
    engine::Ref<engine::SceneObject> tip = _popTipObj;
    engine::Tweens::Delay(this, kPopTipSeconds, [tip] {
        if (tip) tip->SetActive(false);
    });
}

// Returns null when there is no current row. The activeSelf test matters because a hidden leftover
// row keeps its old status and could otherwise be taken for the current one.
TaskItem* TaskMg::GetStarttingTaskItem() {
    HOTFIX(GetStarttingTaskItem);
    if (!_parent) return nullptr;
    for (engine::Transform* child : _parent->transform().Children()) {
        TaskItem* row = child->gameObject().GetComponent<TaskItem>();
        if (row && row->_status == TaskItem::kCurrent && child->gameObject().activeSelf()) return row;
    }
    return nullptr;
}

// Stops a hint that is still pending and hides one already shown, so it works both before and
// after the two seconds are over.
void TaskMg::StopFingerTween() {
    HOTFIX(StopFingerTween);
    if (_fingerTween.IsActive()) _fingerTween.Kill();
    if (TaskItem* row = GetStarttingTaskItem()) row->ControlFingerTipObj(false);
}

DEFINE_DESCRIPTION(TaskMg)
