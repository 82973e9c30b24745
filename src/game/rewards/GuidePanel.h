#pragma once
// The new player's red-packet guide of the first level: collect the red packets, then a finger
// points at the withdraw button that opens the task panel.
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Text.h"

class GuidePanel : public engine::Component {
    PATCHABLE(GuidePanel, engine::Component)
public:
    GuidePanel();
    static constexpr float kPopInSeconds = 0.3f;
    static constexpr float kFingerDelay = 1.5f;

    engine::Ref<engine::SceneObject> _homeObj;
    engine::Ref<engine::SceneObject> _fingerObj;
    engine::Ref<engine::SceneObject> _bgOb;
    engine::Ref<engine::Text> _totalMoneyTxt;
    engine::Ref<engine::Text> _dscTxt;
    engine::Ref<engine::Text> _sliderValueTxt;
    float timeCount = 0;

    void ShowControl(bool show);
    void ControlFinger(bool show);
    void BtnAllGetClick();
    void GuideButTXClick();

protected:
    void OnEnable() override;
};

DESCRIBE_SHARED(GuidePanel, _homeObj, _fingerObj, _bgOb, _totalMoneyTxt, _dscTxt, _sliderValueTxt, timeCount,
                ShowControl, ControlFinger, BtnAllGetClick, GuideButTXClick, OnEnable)
