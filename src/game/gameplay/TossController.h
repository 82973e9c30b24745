#pragma once
// Tosses the points of a tossing shape: every timeCheck seconds one point whose target is still
// whole starts its toss animation, until every target is cut. Points are active from the start,
// parked out of sight, so that the round's target count is whole before the first cut.
#include <vector>

#include "engine/scene/SceneObject.h"

class TossController : public engine::Component {
    DESCRIBED(TossController, engine::Component)
public:
    float timeStart = 1;  // delay of the first toss
    float timeCheck = 1;  // interval
    std::vector<int> indexCanToss;

    void TossFruits();

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(TossController, timeStart, timeCheck, indexCanToss, TossFruits)
