/*
 * Keeps a collider listed in the physics world while it is enabled, and supplies the hash step for
 * the subclasses' geometry keys.
 */
#include "engine/physics/Collider2D.h"

#include <bit>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
    PhysicsWorld::Get().Remove(this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Add(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Remove(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return attachedTo_;
}

size_t Collider2D::Fold(size_t key, float value) {
    // Bits are folded, not values, so 0 and -0 give different keys.
    size_t bits = std::bit_cast<uint32_t>(value);
    return key ^ (bits + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2));
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Collider2D)
