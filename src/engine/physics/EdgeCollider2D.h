#pragma once
// A collider made of line segments through its points, solid on both sides: walls, chutes, the
// field's edge. Things slide across the joints of its segments without catching.
#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
    DESCRIBED(EdgeCollider2D, Collider2D)
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

    void GetShapes(std::vector<ColliderShape>& out) const override;

protected:
    size_t GeometryKey() const override;
};

}  // namespace engine

DESCRIBE_SHARED(engine::EdgeCollider2D, points)
