/*
 * Lists the hinge in the physics world while it is enabled; the destructor takes it out as well.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

HingeJoint2D::~HingeJoint2D() {
    PhysicsWorld::Get().Remove(this);
}

void HingeJoint2D::OnEnable() {
    PhysicsWorld::Get().Add(this);
}

void HingeJoint2D::OnDisable() {
    PhysicsWorld::Get().Remove(this);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::HingeJoint2D)
