#pragma once
// The outline that physics collides and reports contacts for. A trigger reports OnTriggerEnter
// and OnTriggerExit and lets everything pass; a solid collider stops other bodies and reports
// OnCollisionEnter. Both sides of a contact hear of it, after the physics step, even when the
// first side's handler disables the other's collider.
//
// A collider belongs to the body on its own object, else to the nearest body above it, else it
// stands on its own as a static outline that follows its transform.
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"

class b2Fixture;

namespace engine {

class Collider2D : public Component {
    DESCRIBED(Collider2D, Component)
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0;

    ~Collider2D() override;

    // The body that carries this collider; none while it stands alone or is disabled.
    Rigidbody2D* attachedRigidbody() const;
    // Its outline in its own space, offset included.
    virtual void GetShapes(std::vector<ColliderShape>& out) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A summary of the outline's fields; a change rebuilds the outline.
    virtual size_t GeometryKey() const = 0;
    // Folds a number into a key.
    static size_t Fold(size_t key, float value);

private:
    friend class PhysicsWorld;
    uint32_t id_ = 0;
    int worldIndex_ = -1;
    bool needsAttach_ = true;
    Rigidbody2D* attachedTo_ = nullptr;
    b2Body* ownBody_ = nullptr;  // when it stands alone
    std::vector<b2Fixture*> fixtures_;
    size_t builtKey_ = 0;
    int builtLayer_ = 0;
    uint64_t seenVersion_ = 0;
    Vec3 builtScale_{1, 1, 1};
    glm::mat3 builtRelative_{1};  // its space in its body's space, for a collider on a child
};

}  // namespace engine

DESCRIBE_SHARED(engine::Collider2D, isTrigger, offset, friction, bounciness, attachedRigidbody)
