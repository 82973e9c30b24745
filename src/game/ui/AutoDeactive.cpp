#include "game/ui/AutoDeactive.h"

#include "engine/time/Timers.h"
// Its neighbour DeactiveMe is described in its header only; this makes it known to templates.
#include "game/ui/DeactiveMe.h"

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

DEFINE_DESCRIPTION(AutoDeactive)
