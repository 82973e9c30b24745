#pragma once
// A developer's check of the curve helpers: computes a Bezier path through way points and, on the
// key A, moves its own object along it.
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"

class BezierTest : public engine::Component {
    DESCRIBED(BezierTest, engine::Component)
public:
    static constexpr double kStepSeconds = 0.02;

    std::vector<engine::Ref<engine::Transform>> wayPoint;
    int pointCount = 10;
    // Empty until Init ran.
    std::vector<engine::Vec3> linePointList;

    void Init();
    engine::Routine Move();
    void OnUpdate() override;
};

DESCRIBE_SHARED(BezierTest, wayPoint, pointCount, linePointList, Init, Move)
