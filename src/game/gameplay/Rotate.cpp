/*
 * Reads the local angles once at start and afterwards writes its own copy back each frame, so a
 * rotation set elsewhere is overwritten.
 */
#include "game/gameplay/Rotate.h"

#include "engine/time/Time.h"

void Rotate::OnStart() {
    angles_ = transform().localEulerAngles();
}

void Rotate::OnUpdate() {
    angles_.y += engine::Time::deltaTime() * kDegreesPerSecond;
    transform().SetLocalEulerAngles(angles_);
}

DEFINE_DESCRIPTION(Rotate)
