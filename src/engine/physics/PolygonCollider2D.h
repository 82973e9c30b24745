#pragma once
// A collider with a closed outline of any simple shape, convex or not; it is cut into convex
// pieces for physics.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    DESCRIBED(PolygonCollider2D, Collider2D)
public:
    // The corners in order, either way round; the outline closes by itself.
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void GetShapes(std::vector<ColliderShape>& out) const override;

protected:
    size_t GeometryKey() const override;
};

}  // namespace engine

DESCRIBE_SHARED(engine::PolygonCollider2D, points)
