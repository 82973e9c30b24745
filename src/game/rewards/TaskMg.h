#pragma once
// The red-packet task panel: the player's cash red packets as a list of task rows, their total,
// the finger hint on the current row, the WeChat link prompt and the closing flight.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"
#include "game/rewards/TaskItem.h"

class TaskMg : public engine::Component {
    PATCHABLE(TaskMg, engine::Component)
public:
    TaskMg();
    // Rows shown at once on the first opening ever; the others follow after kRevealDelay.
    static constexpr int kFirstRevealRows = 7;
    static constexpr float kRowHeight = 220;

    engine::Ref<engine::SceneObject> _rowTemplate;
    engine::Ref<engine::SceneObject> _parent;
    std::vector<engine::Ref<TaskItem>> taskItmes;
    engine::Ref<engine::SceneObject> _rootObj;
    float _rootObjPosY = 0;
    engine::Ref<engine::SceneObject> _popTipObj;
    engine::Ref<engine::SceneObject> _noBindWXObj;
    engine::Ref<engine::Text> _totalMoneyTxt;
    engine::Ref<engine::Text> _versionTxt;
    int _selectedHBId = 0;
    float totalMoney = 0;
    int _sign_day = 0;
    int _sliderValue = 0;
    int changeTargetValue = 0;
    float startValue = 0;
    float endValue = 1;
    engine::Tween _fingerTween;
    engine::Ref<engine::SceneObject> _btnTrans;
    float timeCount = 0;

    int SelectedHBId() const;
    void SetData(const std::string& dataText);
    void SpawnTaskItem(const std::string& dataText);
    void FreshContent();
    void SetMoney(float total);
    void SetFirstMoneyFlag();
    void DealMoney(int disMoney);
    void TXSuccess();
    void ClosePanel();
    void Close();
    void ReleadeInstances();
    void ClickButTips();
    void BindWX();
    void CancelBind();
    void ShowBindWX(bool show, int id);
    void ShowPopTip(const std::string& text, bool ignored);
    TaskItem* GetStarttingTaskItem();
    void StopFingerTween();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    // Rows of the last list; rows kept from a longer one stay hidden.
    size_t shownRows_ = 0;
};

DESCRIBE_SHARED(TaskMg, _rowTemplate, _parent, taskItmes, _rootObj, _rootObjPosY, _popTipObj, _noBindWXObj,
                _totalMoneyTxt, _versionTxt, _selectedHBId, totalMoney, _sign_day, _sliderValue, changeTargetValue,
                startValue, endValue, _fingerTween, _btnTrans, timeCount, SelectedHBId, SetData, SpawnTaskItem,
                FreshContent, SetMoney, SetFirstMoneyFlag, DealMoney, TXSuccess, ClosePanel, Close, ReleadeInstances,
                ClickButTips, BindWX, CancelBind, ShowBindWX, ShowPopTip, GetStarttingTaskItem, StopFingerTween,
                OnCreate, OnEnable, OnUpdate)
