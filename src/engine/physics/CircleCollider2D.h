/*
 * Holds a circle's radius beside the inherited offset; the two overrides turn them into an outline
 * and its change key.
 */
#pragma once
// A round collider.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    DESCRIBED(CircleCollider2D, Collider2D)
public:
    float radius = 0.5f;

    void GetShapes(std::vector<ColliderShape>& out) const override;

protected:
    size_t GeometryKey() const override;
};

}  // namespace engine

DESCRIBE_SHARED(engine::CircleCollider2D, radius)
