#pragma once
// The progress red-packet popup of a red-packet bomb hit: a rewarded video adds red-packet
// progress; closing without watching counts the closes and pushes a video on some of them.
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Text.h"

class JinDuHBPanel : public engine::Component {
    PATCHABLE(JinDuHBPanel, engine::Component)
public:
    JinDuHBPanel();
    static constexpr float kPopInSeconds = 0.3f;
    static constexpr float kCloseButtonDelay = 2;
    static constexpr int kCountDownSeconds = 3;

    engine::Ref<engine::SceneObject> _rootTrans;
    engine::Ref<engine::SceneObject> _closeBtnObj;
    engine::Ref<engine::Text> _countDownTxt;
    bool isModify = false;
    engine::RoutineId countDownCor{};

    void WatchVideo();
    void CloseBtnClick();
    void ShowCloseBtnObj();
    void ClosePanel();
    // OuterClose on the placed popup when it is showing; the miss, level-complete and ranking-score
    // panels call it as they open.
    static void OuterCloseIfShown();
    void OuterClose();
    void DealAdCallBack();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CountDown();
    // A pushed video rewards once, and only when it paid.
    void PushVideo(std::string placement);
};

DESCRIBE_SHARED(JinDuHBPanel, _rootTrans, _closeBtnObj, _countDownTxt, isModify, countDownCor, WatchVideo,
                CloseBtnClick, ShowCloseBtnObj, ClosePanel, OuterClose, DealAdCallBack, OnEnable, OnDisable, CountDown,
                PushVideo)
