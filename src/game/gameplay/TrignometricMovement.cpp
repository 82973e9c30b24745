/*
 * Computes each position from the start position and game time instead of adding steps, so the
 * sway does not drift.
 */
#include "game/gameplay/TrignometricMovement.h"

#include <cmath>

#include "engine/time/Time.h"

void TrignometricMovement::OnStart() {
    startPosition = transform().localPosition();
}

void TrignometricMovement::OnUpdate() {
    float t = static_cast<float>(engine::Time::time());
    // With equal x and y frequencies the cosine turns a diagonal line into an ellipse.
    float y = circular ? std::cos(t * MovementFrequency.y) : std::sin(t * MovementFrequency.y);
    Moveposition = startPosition + engine::Vec3(std::sin(t * MovementFrequency.x) * Distance.x, y * Distance.y,
                                                std::sin(t * MovementFrequency.z) * Distance.z);
    transform().SetLocalPosition(Moveposition);
}

DEFINE_DESCRIPTION(TrignometricMovement)
