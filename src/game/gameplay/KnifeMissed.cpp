#include "game/gameplay/KnifeMissed.h"

#include "engine/scene/Scene.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/MixerScript.h"
#include "game/rewards/JinDuHBPanel.h"
#include "game/webservices/GetJavaManager.h"

KnifeMissed::KnifeMissed() {
    HOTFIX_CTOR();
}

void KnifeMissed::OnEnable() {
    HOTFIX(OnEnable);
    JinDuHBPanel::OuterCloseIfShown();
    _fillAmount = 1;
    if (_backGroupObj) _backGroupObj->SetActive(false);
    engine::Timers::Invoke(this, "ShowNativeAd", kNativeAdDelay);
    engine::Timers::Invoke(this, "ShowAgainObj", kGiveUpDelay);
    fillAniTweener = engine::Tweens::To(this, _fillAmount, 0, kRingSeconds).OnComplete([] {
        if (ButControlMgr* flow = ButControlMgr::Instance.Get()) {
            flow->NoThanks();
            flow->HideOtherKinfe();
        }
    });
}

void KnifeMissed::OnUpdate() {
    HOTFIX(OnUpdate);
    if (_fillAniImg) _fillAniImg->fillAmount = _fillAmount;
}

void KnifeMissed::ShowNativeAd() {
    HOTFIX(ShowNativeAd);
    GetJavaManager::GetInstance().NativeAdShow();
}

void KnifeMissed::ShowAgainObj() {
    HOTFIX(ShowAgainObj);
    if (_backGroupObj) _backGroupObj->SetActive(true);
}

void KnifeMissed::OnDisable() {
    HOTFIX(OnDisable);
    GetJavaManager::GetInstance().NativeAdHide();
    if (_backGroupObj) _backGroupObj->SetActive(false);
    // Killed, not completed: a revive that hides the panel does not end the run.
    fillAniTweener.Kill();
    GetJavaManager::GetInstance().NativeAdCache();
    Modules::isFailuer = false;
    // Hidden by a revive while the cup was full: the round ends now. The end of a run has already
    // left the level (`Modules._isGame` false) and ends nothing.
    if (auto* cup = engine::Scene::Current().FindObjectOfType<MixerScript>()) cup->EndHeldRound();
}

void KnifeMissed::ClickAgain() {
    HOTFIX(ClickAgain);
    if (ButControlMgr* flow = ButControlMgr::Instance.Get()) flow->KnifeMissNoThanks();
}

void KnifeMissed::ClickWatchVideo() {
    HOTFIX(ClickWatchVideo);
}

DEFINE_DESCRIPTION(KnifeMissed)
