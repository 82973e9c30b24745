/*
 * Init turns the way points into a list of curve points, and key A starts a routine that steps the
 * object through it, so Init has to run first.
 */
#include "game/core/BezierTest.h"

#include <algorithm>

#include "engine/window/Input.h"
#include "game/core/BezierUtils.h"

void BezierTest::OnUpdate() {
    if (engine::Input::GetKeyDown(engine::Key::A)) engine::StartRoutine(this, Move());
}

void BezierTest::Init() {
    std::vector<engine::Vec3> positions;
    for (const auto& point : wayPoint) {
        engine::Vec3 p = point->position();
        // A repeated position is dropped, so it can't pull the curve twice.
        if (std::find(positions.begin(), positions.end(), p) == positions.end()) positions.push_back(p);
    }
    linePointList = BezierUtils::GetBeizerPointList(pointCount, positions);
}

engine::Routine BezierTest::Move() {
    // With 10 points this sets 9 positions, starting at index 1.
    for (size_t i = 0; i + 1 < linePointList.size(); ++i) {
        // The end of the step from point i to point i + 1.
        transform().SetPosition(BezierUtils::BezierPoint(linePointList[i], linePointList[i + 1], 1.0f));
        auto wait = engine::WaitSeconds(kStepSeconds);
        co_await wait;
    }
}

DEFINE_DESCRIPTION(BezierTest)
