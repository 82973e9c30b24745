#pragma once
// Pins the body of its object at a point that stays fixed in the parent's space, so that the
// body turns freely about it and rides along when the parent moves or turns (targets on a
// turning shape). With the motor on, it drives the body's turn relative to the parent.
//
//     JointMotor2D m = hinge.motor;
//     m.motorSpeed = 90;
//     hinge.motor = m;        // read at the next physics step
#include "engine/physics/JointMotor2D.h"
#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"

class b2Body;
class b2Joint;

namespace engine {

class HingeJoint2D : public Component {
    DESCRIBED(HingeJoint2D, Component)
public:
    // The pin, in the object's own space.
    Vec2 anchor{0, 0};
    bool useMotor = false;
    JointMotor2D motor;

    ~HingeJoint2D() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int worldIndex_ = -1;
    b2Body* pin_ = nullptr;
    b2Joint* joint_ = nullptr;
    b2Body* pinnedBody_ = nullptr;
    Transform* pinParent_ = nullptr;
    Vec3 pinInParent_{0, 0, 0};  // the pin in the parent's space (world space without a parent)
    bool appliedUseMotor_ = false;
    JointMotor2D appliedMotor_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::HingeJoint2D, anchor, useMotor, motor)
