#pragma once
// The motor of a hinge: the turning speed it drives (degrees per second) and the most torque it
// may use to keep it.
#include "engine/reflect/Describe.h"

namespace engine {

struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;

    bool operator==(const JointMotor2D&) const = default;
};

}  // namespace engine

DESCRIBE(engine::JointMotor2D, motorSpeed, maxMotorTorque)
