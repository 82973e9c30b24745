/*
 * Switches between a guide view and a home view. Enabling the panel shows the guide with the
 * finger hidden; the collect button starts the pop-up animation, returns to the home view and
 * brings in the finger after a delay. The withdraw button hands over to DataManager.
 */
#include "game/rewards/GuidePanel.h"

#include <cmath>

#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/RewardMotion.h"
#include "game/webservices/DataManager.h"

GuidePanel::GuidePanel() {
    HOTFIX_CTOR();
}

void GuidePanel::OnEnable() {
    HOTFIX(OnEnable);
    ShowControl(true);
    ControlFinger(false);
    reward_motion::PopIn(_bgOb.Get(), kPopInSeconds);
    // The cast drops any fraction instead of rounding: 12.7 is shown as 12.
    if (_totalMoneyTxt) _totalMoneyTxt->text = std::to_string(static_cast<long long>(Modules::total_amount));
}

void GuidePanel::ShowControl(bool show) {
    HOTFIX(ShowControl, show);
    if (_bgOb) _bgOb->SetActive(show);
    if (_homeObj) _homeObj->SetActive(!show);
}

void GuidePanel::ControlFinger(bool show) {
    HOTFIX(ControlFinger, show);
    if (_fingerObj) _fingerObj->SetActive(show);
}

void GuidePanel::BtnAllGetClick() {
    HOTFIX(BtnAllGetClick);
    if (PopManager::Instance) {
        PopManager::Instance->transform().SetAsLastSibling();
        PopManager::Instance->OfflineHbAni(PopManager::EndTrans::_offLine);
    }
    ShowControl(false);
    engine::Ref<GuidePanel> self(this);
    // The tween serves as a 1.5 second timer: timeCount merely records its progress, and the
    // finger appears on completion.
    engine::Tweens::Value(this, 0, 1, kFingerDelay,
                          [self](float v) {
                              if (self) self->timeCount = v;
                          })
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->ControlFinger(true);
        });
}

void GuidePanel::GuideButTXClick() {
    HOTFIX(GuideButTXClick);
    if (DataManager::Instance) DataManager::Instance->Despoit();
}

DEFINE_DESCRIPTION(GuidePanel)
