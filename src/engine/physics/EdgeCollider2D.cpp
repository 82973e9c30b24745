/*
 * Gives the points, each moved by the offset, as one open chain; the key folds every point in
 * order, so reordering them also counts as a change.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::GetShapes(std::vector<ColliderShape>& out) const {
    ColliderShape chain{ColliderShape::Kind::Chain, {}, 0};
    for (Vec2 p : points) chain.points.push_back(p + offset);
    out.push_back(std::move(chain));
}

size_t EdgeCollider2D::GeometryKey() const {
    size_t key = Fold(Fold(4, offset.x), offset.y);
    for (Vec2 p : points) key = Fold(Fold(key, p.x), p.y);
    return key;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::EdgeCollider2D)
