#include "game/ui/AutoDeactive.h"

#include "engine/time/Timers.h"

AutoDeactive::AutoDeactive() {
    HOTFIX_CTOR();
}

void AutoDeactive::OnEnable() {
    HOTFIX(OnEnable);
    engine::Timers::Invoke(this, "DeactiveMe", timeDeactive);
}

void AutoDeactive::DeactiveMe() {
    HOTFIX(DeactiveMe);
    gameObject().SetActive(false);
}
