/*
 * Runs a popup that offers a rewarded video and closes in one of two ways, chosen by isModify: by
 * a countdown, or by a close button that appears after a delay. Both WatchVideo and CloseBtnClick
 * close the popup before they ask for a video, and a paid video ends in DealAdCallBack. The number
 * of closes lives in Modules and is mirrored in the settings, so it carries over between runs.
 */
#include "game/rewards/JinDuHBPanel.h"

#include <memory>

#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/RewardMotion.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

JinDuHBPanel::JinDuHBPanel() {
    HOTFIX_CTOR();
}

namespace {
constexpr const char* kCloseCountKey = "CloseJinDuCount";
constexpr int kChanceMost = 100;
// Close-button pushes: every kEvery-th close with a draw of at most kChance (100: always).
struct PushRule {
    int every;
    int chance;
    bool second;  // the second placement
};
constexpr PushRule kPushRules[] = {{5, 100, false}, {4, 70, false}, {2, 20, false}, {3, 50, true}};

std::string Placement(bool second) {
    return engine::BuildSettings::Get(second ? "ad-jindu-2" : "ad-jindu");
}
}  // namespace

// With isModify set, the text counts down and the popup closes itself; otherwise the text is
// hidden and the close button appears after kCloseButtonDelay. isModify must therefore be set
// before the popup is enabled.
void JinDuHBPanel::OnEnable() {
    HOTFIX(OnEnable);
    Modules::_closeJinDuCount = engine::Settings::GetInt(kCloseCountKey, 0);
    if (_closeBtnObj) _closeBtnObj->SetActive(false);
    if (!isModify) {
        if (_countDownTxt) _countDownTxt->gameObject().SetActive(false);
        engine::Timers::Invoke(this, "ShowCloseBtnObj", kCloseButtonDelay);
    }
    reward_motion::PopIn(_rootTrans.Get(), kPopInSeconds);
    if (isModify) {
        if (_countDownTxt) {
            _countDownTxt->gameObject().SetActive(true);
            _countDownTxt->text = "";
        }
        countDownCor = engine::StartRoutine(this, CountDown());
    }
}

void JinDuHBPanel::OnDisable() {
    HOTFIX(OnDisable);
    if (isModify && countDownCor) engine::StopRoutine(countDownCor);
    // Cleared so that a later disable does not stop a routine that is already gone.
    countDownCor = 0;
}

// Shows 3, 2 and 1 for one second each, then closes, so the popup stays about three seconds.
engine::Routine JinDuHBPanel::CountDown() {
    HOTFIX_ROUTINE(CountDown);
    for (int s = kCountDownSeconds; s >= 1; --s) {
        if (_countDownTxt) _countDownTxt->text = std::to_string(s) + "秒后即将消失";
        auto second = engine::WaitSeconds(1);
        co_await second;
    }
    ClosePanel();
}

void JinDuHBPanel::WatchVideo() {
    HOTFIX(WatchVideo);
    ClosePanel();
    if (Modules::user_ad_max) return;
    engine::Ref<JinDuHBPanel> self(this);
    // Shared by every call of the callback, so a success reported twice pays once.
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(Placement(false), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        self->DealAdCallBack();
    });
}

void JinDuHBPanel::CloseBtnClick() {
    HOTFIX(CloseBtnClick);
    int r = engine::Random::Range(1, kChanceMost + 1);
    int k = ++Modules::_closeJinDuCount;
    engine::Settings::SetInt(kCloseCountKey, k);
    ClosePanel();
    // Close 8 with a draw of 60 pushes one video: 8 divides by 4 and 60 is within 70, while the
    // rule for every second close fails because 60 is above 20.
    for (const PushRule& rule : kPushRules)
        if (k % rule.every == 0 && r <= rule.chance) PushVideo(Placement(rule.second));
}

void JinDuHBPanel::PushVideo(std::string placement) {
    HOTFIX(PushVideo, placement);
    engine::Ref<JinDuHBPanel> self(this);
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(placement, [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        self->DealAdCallBack();
        // The count restarts only after a paid video; a failed one leaves it running.
        Modules::_closeJinDuCount = 0;
        engine::Settings::SetInt(kCloseCountKey, 0);
    });
}

void JinDuHBPanel::ShowCloseBtnObj() {
    HOTFIX(ShowCloseBtnObj);
    if (_closeBtnObj) _closeBtnObj->SetActive(true);
}

// The native ad goes away with the popup, and the next one is requested once the popup is hidden.
void JinDuHBPanel::ClosePanel() {
    HOTFIX(ClosePanel);
    GetJavaManager::GetInstance().NativeAdHide();
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::JinDuHBPanel, false);
    GetJavaManager::GetInstance().NativeAdCache();
}

void JinDuHBPanel::OuterClose() {
    HOTFIX(OuterClose);
    ClosePanel();
}

void JinDuHBPanel::DealAdCallBack() {
    HOTFIX(DealAdCallBack);
    GetJavaManager::GetInstance().MobEvent("redEnvelope_success");
    if (DataManager::Instance) {
        DataManager::Instance->AdHis("jindu");
        DataManager::Instance->_hbAutoType = DataManager::HbAutoType::BubbleReward;
        DataManager::Instance->UpdateHbTaskAuto();
    }
    if (PopManager::Instance) PopManager::Instance->OfflineHbAni(PopManager::EndTrans::_offLine);
}

void JinDuHBPanel::OuterCloseIfShown() {
    PanelManager* panels = Placed(PanelManager::Instance);
    engine::SceneObject* panel = panels ? panels->_jinDuHBPalObj.Get() : nullptr;
    if (panel && panel->activeInHierarchy()) engine::Ref(panel->GetComponent<JinDuHBPanel>())->OuterClose();
}

DEFINE_DESCRIPTION(JinDuHBPanel)
