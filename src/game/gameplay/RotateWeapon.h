#pragma once
// Holds the turning speed of a weapon picture; the animations that turn it read nothing here.
#include "engine/scene/SceneObject.h"

class RotateWeapon : public engine::Component {
    DESCRIBED(RotateWeapon, engine::Component)
public:
    float speedRotate = -200;
};

DESCRIBE(RotateWeapon, speedRotate)
