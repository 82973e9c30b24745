/*
 * Shows the progress of article shares and leads the player from sharing to the withdrawal.
 * SetData fills the text and the bar and chooses between the share view and the withdrawal button
 * by the server's status. While the panel is enabled, a tween acts as a timer that brings up a
 * pointing finger, unless one of the player's steps has cleared isShowFinger before. A withdrawal
 * without a linked WeChat account opens the link prompt instead, and BindWX continues from there.
 */
#include "game/rewards/SharePanel.h"

#include <cmath>

#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/rewards/RewardTexts.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

SharePanel::SharePanel() {
    HOTFIX_CTOR();
}

namespace {
constexpr float kFingerDelay = 3;
const char* const kSharing = "-1";
const char* const kRewardReady = "1";
}  // namespace

void SharePanel::OnEnable() {
    HOTFIX(OnEnable);
    isShowFinger = true;
    showTimeCount = 0;
    engine::Ref<SharePanel> self(this);
    // The tweened value is the elapsed share of the 3 seconds, not the seconds: after 1.5 s
    // showTimeCount is 0.5.
    showFingerTween = engine::Tweens::Value(this, 0, 1, kFingerDelay,
                                            [self](float v) {
                                                if (self) self->showTimeCount = v;
                                            })
                          .SetEase(engine::Ease::Linear)
                          .OnComplete([self] {
                              // The flag is read at the end of the delay, so a press during it
                              // keeps the finger hidden although the tween runs on.
                              if (self && self->isShowFinger && self->_tipFingerObj)
                                  self->_tipFingerObj->SetActive(true);
                          });
}

void SharePanel::OnDisable() {
    HOTFIX(OnDisable);
    // A running tween would otherwise bring up the finger after the panel was disabled.
    if (showFingerTween.IsActive()) showFingerTween.Kill();
}

void SharePanel::SetData(const std::string& hb_status, const std::string& share_article_times,
                         const std::string& draw_times) {
    HOTFIX(SetData, hb_status, share_article_times, draw_times);
    if (_tipTxt) _tipTxt->text = "有效次数：" + share_article_times + "/" + draw_times;
    bool timesOk = false, needOk = false;
    float times = reward_texts::ReadNumber(share_article_times, &timesOk);
    float need = reward_texts::ReadNumber(draw_times, &needOk);
    float fill = 0;
    // A need of 0 or less is refused before the division, and the bar then stays empty.
    if (!timesOk || !needOk || need <= 0)
        Modules::LogError("SharePanel: share counts " + share_article_times + "/" + draw_times + " are not usable");
    else
        fill = times / need;
    // Keeps the bar within 0 and 1: 3 of 4 shares fill 0.75, while 7 of 5 give 1.4 and are shown
    // as 1.
    if (_imgSlider) _imgSlider->fillAmount = std::isfinite(fill) ? std::fmin(std::fmax(fill, 0.0f), 1.0f) : 0;
    // A status other than these two leaves the buttons as they were.
    if (hb_status == kSharing)
        ControlBtn(true);
    else if (hb_status == kRewardReady)
        ControlBtn(false);
}

void SharePanel::DealFingerStatus(bool show) {
    HOTFIX(DealFingerStatus, show);
    isShowFinger = show;
    if (_tipFingerObj) _tipFingerObj->SetActive(show);
}

// The share view and the withdrawal button exclude each other, so both are set in the same call.
void SharePanel::ControlBtn(bool b) {
    HOTFIX(ControlBtn, b);
    if (_wxBtnViewObj) _wxBtnViewObj->SetActive(b);
    if (_btnArticleTradeoutObj) _btnArticleTradeoutObj->SetActive(!b);
}

void SharePanel::OpenShareView() {
    HOTFIX(OpenShareView);
    DealFingerStatus(false);
    if (_wxBtnViewObj) _wxBtnViewObj->SetActive(true);
}

void SharePanel::BtnWxShareClick() {
    HOTFIX(BtnWxShareClick);
    if (DataManager::Instance) DataManager::Instance->ShareWX();
}

void SharePanel::BtnWxShareLineClick() {
    HOTFIX(BtnWxShareLineClick);
    if (DataManager::Instance) DataManager::Instance->ShareWXLine();
}

void SharePanel::ArticleTradeoutClick() {
    HOTFIX(ArticleTradeoutClick);
    DealFingerStatus(false);
    // A value other than 0 stands for a linked account and goes straight to the withdrawal.
    if (Modules::wx_bang != 0) {
        if (DataManager::Instance) DataManager::Instance->ArticleTradeout();
    } else if (_noBindWXObj) {
        _noBindWXObj->SetActive(true);
    }
}

void SharePanel::BindWX() {
    HOTFIX(BindWX);
    engine::Ref<SharePanel> self(this);
    GetJavaManager::GetInstance().BindWechat([self](const std::string& text) {
        // The answer comes through a callback, by which time the panel may be gone.
        if (!self) return;
        if (text.size() >= 4 && text.compare(text.size() - 4, 4, "Fail") == 0) {
            if (auto* target = Placed(PopTip::Instance)) target->ShowPop("该微信已使用");
            return;
        }
        if (self->_noBindWXObj) self->_noBindWXObj->SetActive(false);
        // Set before WXBind, so that the kind of withdrawal is already recorded when the link is
        // passed on.
        Modules::withdrawalType = WithdrawalType::ArticleWithdrawal;
        if (DataManager::Instance) DataManager::Instance->WXBind(text);
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("微信绑定成功");
    });
}

void SharePanel::ClosePanel() {
    HOTFIX(ClosePanel);
    DealFingerStatus(false);
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::SharePanel, false);
}

DEFINE_DESCRIPTION(SharePanel)
