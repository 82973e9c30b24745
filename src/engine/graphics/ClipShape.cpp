/*
 * Tests points against screen clips and intersects clips, using convex outlines that run
 * counter-clockwise. Everything rests on the sign of one cross product, so an outline given
 * clockwise would turn inside and outside around.
 */
#include "engine/graphics/ClipShape.h"

#include <algorithm>

namespace engine {
namespace clipshape {

namespace {
// Positive when b lies left of the line from o to a, 0 when on it: o (0,0), a (1,0), b (0,1) gives
// 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // unique drops only neighbours, so it depends on the sort above.
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return {};
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    // The lower chain, left to right. A point that makes no left turn is popped, and `<= 0` drops
    // collinear points too.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The upper chain, back from right to left. `lower` stops the popping from eating into the
    // finished lower chain.
    for (size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The upper chain ends on the starting point again, so the last entry is dropped. Points all
    // on one line leave two here and give an empty hull.
    h.resize(k - 1);
    if (h.size() < 3) return {};
    return h;
}

bool InsideConvex(const std::vector<Vec2>& convex, Vec2 p) {
    size_t n = convex.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(convex[i], convex[(i + 1) % n], p) < 0) return false;
    return n >= 3;
}

}  // namespace clipshape

bool ScreenClip::Contains(Vec2 p) const {
    return rect.Contains(p) && (shape.empty() || clipshape::InsideConvex(shape, p));
}

ScreenClip ScreenClip::Intersect(const ScreenClip& o) const {
    ScreenClip r;
    float x0 = std::max(rect.x, o.rect.x), y0 = std::max(rect.y, o.rect.y);
    float x1 = std::min(rect.x + rect.width, o.rect.x + o.rect.width);
    float y1 = std::min(rect.y + rect.height, o.rect.y + o.rect.height);
    r.rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    if (shape.empty() || o.shape.empty()) {
        r.shape = shape.empty() ? o.shape : shape;
        return r;
    }
    r.shape = shape;
    clipshape::ClipToConvex(
        r.shape, o.shape, [](Vec2 v) { return v; }, [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; });
    // An empty shape means "rectangle alone", so outlines that do not meet must also empty the
    // rectangle, or the clip would let all of it through.
    if (r.shape.empty()) r.rect.width = r.rect.height = 0;
    return r;
}

}  // namespace engine
