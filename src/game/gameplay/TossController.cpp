/*
 * Keeps a list of child indices still worth tossing and reschedules itself through a named timer.
 * Each TossFruits call drops the cut points, enables the animator of one random remaining point
 * and books the next call.
 */
#include "game/gameplay/TossController.h"

#include <algorithm>

#include "engine/graphics/Animator.h"
#include "engine/time/Random.h"
#include "engine/time/Timers.h"

void TossController::OnStart() {
    indexCanToss.clear();
    for (int i = 0; i < transform().childCount(); ++i) indexCanToss.push_back(i);
    engine::Timers::Invoke(this, "TossFruits", timeStart);
}

void TossController::TossFruits() {
    // A point whose target has no parts left holds a cut fruit or a spent bomb.
    auto cut = [this](int index) {
        // Stored indices can outlast the children they were taken from, so one past the end counts
        // as cut.
        if (index >= transform().childCount()) return true;
        engine::Transform* point = transform().GetChild(index);
        return point->childCount() > 0 && point->GetChild(0)->childCount() == 0;
    };
    indexCanToss.erase(std::remove_if(indexCanToss.begin(), indexCanToss.end(), cut), indexCanToss.end());
    // Returning before the Invoke below ends the chain of timers; nothing here starts it again.
    if (indexCanToss.empty()) return;
    int pick = indexCanToss[engine::Random::Range(0, static_cast<int>(indexCanToss.size()))];
    engine::SceneObject& point = transform().GetChild(pick)->gameObject();
    point.SetActive(true);
    if (auto* toss = point.GetComponent<engine::Animator>()) toss->SetEnabled(true);
    engine::Timers::Invoke(this, "TossFruits", timeCheck);
}

DEFINE_DESCRIPTION(TossController)
