/*
 * Gives the rectangle as one polygon of four corners around its offset, and folds that same offset
 * and size into the key that tells when to rebuild.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::GetShapes(std::vector<ColliderShape>& out) const {
    Vec2 h = size * 0.5f;
    out.push_back(
        {ColliderShape::Kind::Polygon,
         {offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y), offset + Vec2(-h.x, h.y)},
         0});
}

size_t BoxCollider2D::GeometryKey() const {
    return Fold(Fold(Fold(Fold(2, offset.x), offset.y), size.x), size.y);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::BoxCollider2D)
