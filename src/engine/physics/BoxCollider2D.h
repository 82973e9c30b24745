#pragma once
// A rectangular collider, centred on its offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    DESCRIBED(BoxCollider2D, Collider2D)
public:
    Vec2 size{1, 1};

    void GetShapes(std::vector<ColliderShape>& out) const override;

protected:
    size_t GeometryKey() const override;
};

}  // namespace engine

DESCRIBE_SHARED(engine::BoxCollider2D, size)
