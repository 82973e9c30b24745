#pragma once
// Hides its own object a moment after it is shown.
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"

class AutoDeactive : public engine::Component {
    PATCHABLE(AutoDeactive, engine::Component)
public:
    AutoDeactive();

    float timeDeactive = 0.3f;

    void DeactiveMe();

protected:
    void OnEnable() override;
};

DESCRIBE_SHARED(AutoDeactive, timeDeactive, DeactiveMe, OnEnable)
