#pragma once
// Motions and checks that the reward panels share: the closing flight to the withdraw button, the
// pulse of a refused press, the pop-in of a panel body and the reading of a link result.
#include <string>

#include "engine/scene/SceneObject.h"

namespace reward_motion {

// The play screen's withdraw button, which closing panels fly to; none before the play screen exists.
engine::SceneObject* WithdrawButton();

// Scales `body` to 0 and moves it to `target`'s world position (the origin without one) in
// `seconds`; at the end of the move the body is put back at the origin for the next opening.
void FlyShut(engine::SceneObject* body, engine::SceneObject* target, float seconds);

// Scale to 1.2 and back to 1, 0.2 s each way.
void Pulse(engine::SceneObject* target);

// Scale from 0 to 1 in `seconds`, linear.
void PopIn(engine::SceneObject* body, float seconds);

// The host's link result reports a failure by ending in "Fail".
bool IsBindFail(const std::string& result);

}  // namespace reward_motion
