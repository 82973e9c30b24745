/*
 * Turns the outline of a polygon collider into convex pieces for physics. GetShapes shifts and
 * welds the corners and makes them counter-clockwise, then emits a small convex outline whole and
 * has any other one cut into triangles. The helpers rely on that winding, so the reversal must
 * come before the convexity test and the cutting.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

namespace engine {
namespace {

// Physics takes convex pieces of at most this many corners.
constexpr size_t kMaxCorners = 8;
// Corners closer than this are one corner.
constexpr float kWeldDistance = 1e-4f;

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a, zero when
// the three are in line. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

bool IsConvex(const std::vector<Vec2>& p) {
    // Corners in line give 0 and are allowed; only a right turn makes the outline non-convex.
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

bool Inside(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as inside, so a corner that merely touches a candidate ear blocks
    // it.
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
void Triangulate(std::vector<Vec2> p, std::vector<ColliderShape>& out) {
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping: in a
            // square, corner 0 has neighbours 3 and 1.
            size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ic];
            if (Cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (size_t j = 0; j < p.size() && empty; ++j)
                if (j != ia && j != i && j != ic && Inside(p[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({ColliderShape::Kind::Polygon, {a, b, c}, 0});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was cut
    }
    // The last three corners form the final piece, unless they lie in line or run clockwise.
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > 0) out.push_back({ColliderShape::Kind::Polygon, p, 0});
}

}  // namespace

void PolygonCollider2D::GetShapes(std::vector<ColliderShape>& out) const {
    std::vector<Vec2> p;
    for (Vec2 v : points) {
        Vec2 q = v + offset;
        if (p.empty() || glm::distance(p.back(), q) > kWeldDistance) p.push_back(q);
    }
    while (p.size() > 1 && glm::distance(p.front(), p.back()) <= kWeldDistance) p.pop_back();
    // Fewer than three distinct corners enclose nothing, so the collider gets no shape.
    if (p.size() < 3) return;
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= kMaxCorners && IsConvex(p)) {
        out.push_back({ColliderShape::Kind::Polygon, p, 0});
        return;
    }
    Triangulate(std::move(p), out);
}

size_t PolygonCollider2D::GeometryKey() const {
    // The key must cover every field GetShapes reads, or a change to it would not lead to a
    // rebuild.
    size_t key = Fold(Fold(3, offset.x), offset.y);
    for (Vec2 p : points) key = Fold(Fold(key, p.x), p.y);
    return key;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::PolygonCollider2D)
