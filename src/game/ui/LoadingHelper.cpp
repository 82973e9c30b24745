/*
 * Runs a scene load as a routine that copies the load's progress to the bar and the text once per
 * frame. When the load is ready but held back, the routine starts a repeating tween whose steps
 * call WaitCheck, and that method releases the scene once the game may start.
 */
#include "game/ui/LoadingHelper.h"

#include "engine/scene/Log.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"

void LoadingHelper::OnStart() {
    HOTFIX(OnStart);
}

void LoadingHelper::ShowPercent() {
    HOTFIX(ShowPercent);
    // The cast cuts fractions off: a fill of 0.456 shows 45%.
    if (loadingBar && loadingStatus)
        loadingStatus->text = std::to_string(static_cast<int>(loadingBar->fillAmount * 100)) + "%";
}

engine::Routine LoadingHelper::loadSceneCor() {
    HOTFIX_ROUTINE(loadSceneCor)
    engine::Log::Info("LoadSceneAsync " + sceneName);
    sceneAO = SceneLoadOperation::Start(sceneName);
    sceneAO->allowSceneActivation = false;
    while (!sceneAO->isDone()) {
        // Once the wait check has let the scene in, it appears within a frame or two: the bar keeps
        // the 100% that the check wrote, and no second check starts.
        if (!sceneAO->allowSceneActivation) {
            if (loadingBar) loadingBar->fillAmount = sceneAO->progress();
            // The text is written before the bar moves on to kHeldFill, so during the hold the bar
            // stands ahead of the text.
            ShowPercent();
            if (sceneAO->progress() >= SceneLoadOperation::kLoadedProgress) {
                if (loadingBar) loadingBar->fillAmount = kHeldFill;
                // The loop comes through here on each frame of the hold; this test keeps it to one
                // tween.
                if (!waitTween.IsActive()) {
                    engine::Ref<LoadingHelper> self(this);
                    waitTween = engine::Tweens::To(this, timeCountWaitTween, 1, kWaitCheckSeconds).SetLoops(-1);
                    waitTween.OnStepComplete([self] {
                        if (self) self->WaitCheck();
                    });
                }
            }
        }
        sceneAO->Poll();
        engine::WaitUntil next = engine::NextFrame();
        co_await next;
    }
}

void LoadingHelper::WaitCheck() {
    HOTFIX(WaitCheck);
    if (!Modules::_gameIsCanStart) return;
    waitTween.Kill();
    if (loadingBar) loadingBar->fillAmount = 1;
    ShowPercent();
    if (sceneAO) {
        sceneAO->allowSceneActivation = true;
        sceneAO->Poll();
    }
}

void LoadingHelper::updateLoadingStatus(const std::string& str) {
    HOTFIX(updateLoadingStatus, str);
    if (loadingStatus) loadingStatus->text = "----" + str;
}

DEFINE_DESCRIPTION(LoadingHelper)
