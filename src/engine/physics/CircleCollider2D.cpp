/*
 * Gives the circle as a centre and radius, and folds the same three numbers into the key that
 * tells when to rebuild.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::GetShapes(std::vector<ColliderShape>& out) const {
    out.push_back({ColliderShape::Kind::Circle, {offset}, radius});
}

size_t CircleCollider2D::GeometryKey() const {
    return Fold(Fold(Fold(1, offset.x), offset.y), radius);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::CircleCollider2D)
