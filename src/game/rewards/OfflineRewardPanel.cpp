/*
 * Tells the player how long they were away and gives the offline percent for a watched video.
 * SetData keeps the percent as text and shows it; WatchVideo waits for the paid callback, then
 * UpdateHbTaskByPersent sends that same text to the data side and moves the bar, and ClosePanel
 * follows. Closing without a video adds nothing. SetData must come before WatchVideo, since the
 * reward is read from _percent.
 */
#include "game/rewards/OfflineRewardPanel.h"

#include <fmt/format.h>

#include <memory>

#include "engine/storage/BuildSettings.h"
#include "engine/time/Timers.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/rewards/BarNumbers.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/RewardTexts.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

OfflineRewardPanel::OfflineRewardPanel() {
    HOTFIX_CTOR();
}

namespace {
constexpr const char* kGreen = "#33cc66";
}

void OfflineRewardPanel::OnCreate() {
    HOTFIX(OnCreate);
    if (_backTxtBtnObj) _backTxtBtnObj->SetActive(false);
    if (_closeBtnObj) _closeBtnObj->SetActive(false);
    // The way out stays hidden for kDismissDelay seconds. ShowBackTxtBtn is called by its name as
    // text, so a rename must change this string too.
    engine::Timers::Invoke(this, "ShowBackTxtBtn", kDismissDelay);
}

void OfflineRewardPanel::SetData(int hour, int minute, const std::string& percent) {
    HOTFIX(SetData, hour, minute, percent);
    GetJavaManager::GetInstance().MobEvent("pop_offline");
    _percent = percent;
    if (_friendTipTxt) {
        // A part that is zero is left out: 2 h 0 min names only the hours, 0 h 15 min only the
        // minutes. Both zero falls to the last branch and shows both, and a negative part leaves
        // the old text.
        if (hour > 0 && minute == 0)
            _friendTipTxt->text = fmt::format("您已离线<color={}>{}{}</color>", kGreen, hour, "小时");
        else if (hour == 0 && minute > 0)
            _friendTipTxt->text = fmt::format("您已离线<color={}>{}{}</color>", kGreen, minute, "分钟");
        else if (hour >= 0 && minute >= 0)
            _friendTipTxt->text = fmt::format("您已离线<color={}>{}{}</color><color={}>{}{}</color>", kGreen, hour,
                                              "小时", kGreen, minute, "分钟");
    }
    bool ok = false;
    float value = reward_texts::ReadNumber(percent, &ok);
    if (!ok) Modules::LogError("OfflineRewardPanel: the percent is no number: " + percent);
    if (_percentTxt) _percentTxt->text = "+" + BarNumbers::Fixed2(value) + "%";
}

void OfflineRewardPanel::WatchVideo() {
    HOTFIX(WatchVideo);
    GetJavaManager::GetInstance().MobEvent("click_offline_watchvideo");
    engine::Ref<OfflineRewardPanel> self(this);
    // Shared by all calls of the callback, so a second success for the same video gives no second
    // reward.
    auto paid = std::make_shared<bool>(false);
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-offline"), [self, paid](bool ok) {
        if (!ok || *paid || !self) return;
        *paid = true;
        if (DataManager::Instance) DataManager::Instance->AdHis("offline");
        GetJavaManager::GetInstance().MobEvent("get_offlinereward_success");
        // The reward goes first, while the panel is still open; ClosePanel then hides it and asks
        // for the sign-in data.
        self->UpdateHbTaskByPersent();
        self->ClosePanel();
    });
}

// Reads the number before anything else, so the data side and the bar either both get the percent
// or both get nothing.
void OfflineRewardPanel::UpdateHbTaskByPersent() {
    HOTFIX(UpdateHbTaskByPersent);
    bool ok = false;
    float value = reward_texts::ReadNumber(_percent, &ok);
    // A percent that is no number is neither sent nor added to the bar.
    if (!ok) {
        Modules::LogError("OfflineRewardPanel: the percent is no number: " + _percent);
        return;
    }
    if (DataManager::Instance) DataManager::Instance->UpdateHbTaskByPersent(_percent);
    if (PopManager::Instance) {
        // The data side takes the text, the bar the number read from it: "5" moves the bar by five
        // hundredths of its length.
        if (auto* target = Placed(PopManager::Instance)) target->OtherTween(value);
        if (auto* target = Placed(PopManager::Instance)) target->OfflineHbAni(PopManager::EndTrans::_offLine);
    }
}

void OfflineRewardPanel::ClosePanel() {
    HOTFIX(ClosePanel);
    // The native ad is hidden before its panel closes, and the next one is cached only after that.
    GetJavaManager::GetInstance().NativeAdHide();
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::OfflineRewardPanel, false);
    GetJavaManager::GetInstance().NativeAdCache();
    if (DataManager::Instance) DataManager::Instance->GetSignConf();
}

void OfflineRewardPanel::ShowBackTxtBtn() {
    HOTFIX(ShowBackTxtBtn);
    if (_backTxtBtnObj) _backTxtBtnObj->SetActive(true);
    if (_closeBtnObj) _closeBtnObj->SetActive(true);
}

DEFINE_DESCRIPTION(OfflineRewardPanel)
