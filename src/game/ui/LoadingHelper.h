#pragma once
// Loads a scene in the background with a progress bar and a percent text, and keeps it hidden
// until the game may start (Modules::_gameIsCanStart); then completes the bar and lets the scene
// appear. Nothing in the game starts its routine; a patch of its start step can.
#include <memory>
#include <string>

#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/ui/SceneLoadOperation.h"

class LoadingHelper : public engine::Component {
    PATCHABLE(LoadingHelper, engine::Component)
public:
    // The held-back load stands at 0.9; the bar then shows this until the scene may appear.
    static constexpr float kHeldFill = 0.99f;
    static constexpr float kWaitCheckSeconds = 1.0f;

    LoadingHelper() { HOTFIX_CTOR(); }

    std::string sceneName;
    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::Text> loadingStatus;
    std::shared_ptr<SceneLoadOperation> sceneAO;
    engine::Tween waitTween;
    float timeCountWaitTween = 0;  // what the wait check animates; it means nothing

    engine::Routine loadSceneCor();
    void updateLoadingStatus(const std::string& str);

protected:
    void OnStart() override;

private:
    void WaitCheck();
    void ShowPercent();
};

DESCRIBE_SHARED(LoadingHelper, sceneName, loadingBar, loadingStatus, waitTween, timeCountWaitTween, loadSceneCor,
                updateLoadingStatus, OnStart, WaitCheck, ShowPercent)
