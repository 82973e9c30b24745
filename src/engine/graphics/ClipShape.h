#pragma once
// A clip on the screen: a rectangle, and inside it, when a mask's picture is not rectangular, a
// convex outline that cuts what is drawn and what pointers hit. Both in screen pixels, y up.
#include <vector>

#include "engine/reflect/Math.h"

namespace engine {

struct ScreenClip {
    Rect rect;
    std::vector<Vec2> shape;  // convex, counter-clockwise; empty: the rectangle alone

    bool Contains(Vec2 p) const;
    // What both let through. Two outlines that do not meet leave an empty rectangle.
    ScreenClip Intersect(const ScreenClip& other) const;
};

namespace clipshape {

// The convex hull of the points, counter-clockwise, without repeated or collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

// Whether `p` lies inside (or on) the convex counter-clockwise polygon.
bool InsideConvex(const std::vector<Vec2>& convex, Vec2 p);

// Cuts `polygon` to the convex counter-clockwise `convex`. `Lerp(a, b, t)` makes the point that
// lies the fraction `t` of the way from `a` to `b`; `At(v)` gives a point's position.
template <class V, class AtF, class LerpF>
void ClipToConvex(std::vector<V>& polygon, const std::vector<Vec2>& convex, AtF At, LerpF Lerp) {
    std::vector<V> out;
    size_t n = convex.size();
    for (size_t e = 0; e < n && !polygon.empty(); ++e) {
        Vec2 a = convex[e], b = convex[(e + 1) % n];
        auto side = [&](const V& v) {
            Vec2 p = At(v);
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        out.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const V& cur = polygon[i];
            const V& next = polygon[(i + 1) % polygon.size()];
            float sc = side(cur), sn = side(next);
            if (sc >= 0) out.push_back(cur);
            if ((sc >= 0) != (sn >= 0)) out.push_back(Lerp(cur, next, sc / (sc - sn)));
        }
        polygon.swap(out);
    }
    if (polygon.size() < 3) polygon.clear();
}

}  // namespace clipshape
}  // namespace engine
