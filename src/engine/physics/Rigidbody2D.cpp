/*
 * Gives a rigidbody's velocity, place and forces one interface, whether or not its Box2D body
 * exists. Enabling adds the component to the physics world; disabling and destruction remove it.
 * With a body, reads and velocity changes go straight to it; without one, velocities wait in the
 * pending fields and the place is read from the transform. Angles are degrees outside and radians
 * inside.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
}

Rigidbody2D::~Rigidbody2D() {
    PhysicsWorld::Get().Remove(this);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().Add(this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Get().Remove(this);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return Vec2(v.x, v.y);
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (body_) {
        body_->SetLinearVelocity(b2Vec2(v.x, v.y));
        // Setting zero does not wake a sleeping body.
        if (v != Vec2(0)) body_->SetAwake(true);
        return;
    }
    pendingVelocity_ = v;
    hasPendingVelocity_ = true;
}

float Rigidbody2D::angularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_) * kDegreesPerRadian;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // The pending value is kept in radians like the body's own, so 180 is stored as about 3.14 and
    // angularVelocity converts both alike.
    float w = degreesPerSecond / kDegreesPerRadian;
    if (body_) {
        body_->SetAngularVelocity(w);
        if (w != 0) body_->SetAwake(true);
        return;
    }
    pendingAngularVelocity_ = w;
    hasPendingAngularVelocity_ = true;
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return Vec2(transform().position());
    b2Vec2 p = body_->GetPosition();
    return Vec2(p.x, p.y);
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kDegreesPerRadian : transform().rotationZ();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        if (body_ && body_->GetType() == b2_dynamicBody) {
            body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
        } else {
            // Before the body exists the impulse lasts one step as the equal force.
            pendingForce_ += force / PhysicsWorld::kStep;
        }
        return;
    }
    // A plain force is only summed here, even when the body exists; several calls before a step
    // add up.
    pendingForce_ += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        if (body_ && body_->GetType() == b2_dynamicBody) {
            body_->ApplyAngularImpulse(torque, true);
        } else {
            // A body that exists but is not dynamic comes here too. With a step of 0.02 s an
            // impulse of 1 becomes a torque of 50, which over one step amounts to 1 again.
            pendingTorque_ += torque / PhysicsWorld::kStep;
        }
        return;
    }
    pendingTorque_ += torque;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Rigidbody2D)
