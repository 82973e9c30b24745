/*
 * Keeps the clock of a timed boost and draws it as a bar. CallWatchAd requests a video while no
 * time is left, CallStart fills the clock and shows the bar, and OnUpdate drains it and hides the
 * bar at zero.
 */
#include "game/gameplay/XSpeedController.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/Modules.h"
#include "game/webservices/AdController.h"

void XSpeedController::PlayOwn(const char* state) {
    if (auto* own = gameObject().GetComponent<engine::Animator>()) own->Play(state);
}

void XSpeedController::CallWatchAd() {
    if (runProcess > 0) return;
    // Set before the video is requested, so the purpose is already in place when the reward
    // arrives.
    Modules::typeReward = kBoostReward;
    if (auto* ads = engine::Scene::Current().FindObjectOfType<AdController>()) ads->showRewardVideo();
}

void XSpeedController::CallStart() {
    runProcess = timeShow;
    if (process) process->fillAmount = 1;
    startRun = true;
    PlayOwn("Bar3XProcessShow");
}

void XSpeedController::OnUpdate() {
    if (!startRun) return;
    if (myAni && myAni->IsInState(kPausedState)) return;
    runProcess -= engine::Time::deltaTime();
    if (runProcess <= 0) {
        startRun = false;
        runProcess = 0;
        PlayOwn("Bar3XProcessHide");
    }
    // With 30 of 120 seconds left the fill is 0.25; a timeShow of zero gives an empty bar instead
    // of a division by zero.
    if (process) process->fillAmount = timeShow > 0 ? runProcess / timeShow : 0;
}

DEFINE_DESCRIPTION(XSpeedController)
