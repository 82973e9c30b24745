#pragma once
// The offline-reward popup: how long the player was away and the red-packet percent that a rewarded
// video adds to the bar.
#include <string>

#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Text.h"

class OfflineRewardPanel : public engine::Component {
    PATCHABLE(OfflineRewardPanel, engine::Component)
public:
    OfflineRewardPanel();
    static constexpr float kDismissDelay = 2.5f;

    engine::Ref<engine::Text> _friendTipTxt;
    engine::Ref<engine::Text> _percentTxt;
    engine::Ref<engine::SceneObject> _backTxtBtnObj;
    engine::Ref<engine::SceneObject> _closeBtnObj;
    std::string _percent;

    void SetData(int hour, int minute, const std::string& percent);
    void WatchVideo();
    void ClosePanel();
    void UpdateHbTaskByPersent();
    void ShowBackTxtBtn();

protected:
    void OnCreate() override;
};

DESCRIBE_SHARED(OfflineRewardPanel, _friendTipTxt, _percentTxt, _backTxtBtnObj, _closeBtnObj, _percent, SetData,
                WatchVideo, ClosePanel, UpdateHbTaskByPersent, ShowBackTxtBtn, OnCreate)
