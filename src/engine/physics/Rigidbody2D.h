#pragma once
// A body that physics moves: dynamic (forces, gravity and contacts move it), kinematic (only its
// velocity and its transform move it) or static. Its colliders are those on its object and on
// children without a body of their own. The body's place is written to the transform after every
// step; moving or turning the transform moves the body.
//
// The mass is set here, never derived from the colliders: a knife with only a trigger still has
// the mass it is given. A force acts for one physics step (0.02 s).
#include <cstdint>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Continuous: a fast body neither passes through other bodies nor skips a trigger in one step.
enum class CollisionDetectionMode2D { Discrete, Continuous };
// Bits of Rigidbody2D::constraints.
enum RigidbodyConstraints2D : int {
    kConstraintsNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
};

class Rigidbody2D : public Component {
    DESCRIBED(Rigidbody2D, Component)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;  // linear damping
    float angularDrag = 0.05f;
    int constraints = kConstraintsNone;
    CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Discrete;

    ~Rigidbody2D() override;

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Where physics has the body (world), and its turn in degrees.
    Vec2 position() const;
    float rotation() const;

    // Force: acts through the next physics step. Impulse: changes the velocity at once. Only a
    // dynamic body feels either.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;
    int worldIndex_ = -1;
    uint64_t syncedVersion_ = 0;
    Vec2 writtenPosition_{0, 0};
    float writtenAngle_ = 0;
    // What the body was last given, to see template and script changes of the fields.
    RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
    float appliedMass_ = -1;
    float appliedGravityScale_ = 1;
    float appliedDrag_ = 0;
    float appliedAngularDrag_ = 0;
    int appliedConstraints_ = 0;
    CollisionDetectionMode2D appliedDetection_ = CollisionDetectionMode2D::Discrete;
    bool massDirty_ = true;
    // Kept until the body exists or the next step.
    Vec2 pendingForce_{0, 0};
    float pendingTorque_ = 0;
    Vec2 pendingVelocity_{0, 0};
    float pendingAngularVelocity_ = 0;
    bool hasPendingVelocity_ = false;
    bool hasPendingAngularVelocity_ = false;
    // The smallest size of its shapes: moving further than this in a step calls for a sweep.
    float sweepDistance_ = 0;
    std::vector<Collider2D*> attached_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Rigidbody2D, bodyType, mass, gravityScale, drag, angularDrag, constraints, collisionDetection,
                velocity, SetVelocity, angularVelocity, SetAngularVelocity, position, rotation,
                (AddForce, void(engine::Vec2, engine::ForceMode2D)), (AddTorque, void(float, engine::ForceMode2D)))
