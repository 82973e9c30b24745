/*
 * Counts lost lives with one index into the row of child icons, which ReductLife moves forward and
 * ResetLife returns to 0.
 */
#include "game/gameplay/LifeController.h"

#include "engine/graphics/Animator.h"
#include "engine/scene/SceneObject.h"

namespace {

void PlayState(engine::Transform* icon, const char* state) {
    if (auto* animator = icon->gameObject().GetComponent<engine::Animator>()) animator->PlayAt(state, 0, 0);
}

}  // namespace

void LifeController::ResetLife() {
    for (engine::Transform* icon : transform().Children()) PlayState(icon, kIdleState);
    indexNow = 0;
}

// Stops at the last icon: with 3 icons, 2 lost and numReduct 2, one more is taken and indexNow
// ends at 3, which CheckGameOver reports as over.
void LifeController::ReductLife(int numReduct) {
    if (numReduct <= 0) return;
    int taken = 0;
    while (indexNow < transform().childCount() && taken < numReduct) {
        PlayState(transform().GetChild(indexNow), kLostState);
        ++indexNow;
        ++taken;
    }
}

bool LifeController::CheckGameOver() const {
    return indexNow >= transform().childCount();
}

DEFINE_DESCRIPTION(LifeController)
