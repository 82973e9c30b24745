#pragma once
// The sway of the waiting knife: its local position moves by a sine per axis around where it
// started (a cosine on y when circular). Every swaying object shares one phase: game time.
#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"

class TrignometricMovement : public engine::Component {
    DESCRIBED(TrignometricMovement, engine::Component)
public:
    engine::Vec3 Distance{0, 0, 0};           // amplitude per axis
    engine::Vec3 MovementFrequency{0, 0, 0};  // radians per second per axis
    engine::Vec3 Moveposition{0, 0, 0};       // last computed position
    engine::Vec3 startPosition{0, 0, 0};      // local position when it started
    bool circular = false;

    void OnUpdate() override;

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(TrignometricMovement, Distance, MovementFrequency, Moveposition, startPosition, circular)
