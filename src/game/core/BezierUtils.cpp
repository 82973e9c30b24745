/*
 * Evaluates Bezier curves by blending neighbouring control points until one point is left. The
 * overloads for two, three and four points write that out, the list overload loops over any
 * number, and both GetBeizerPointList functions sample a curve at even steps of t.
 */
#include "game/core/BezierUtils.h"

#include <stdexcept>

namespace {
engine::Vec3 Lerp(engine::Vec3 u, engine::Vec3 v, float t) {
    return (1 - t) * u + t * v;
}
}  // namespace

engine::Vec3 BezierUtils::BezierPoint(Vec3 p0, Vec3 p1, float t) {
    return Lerp(p0, p1, t);
}

engine::Vec3 BezierUtils::BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

engine::Vec3 BezierUtils::BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    Vec3 a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

engine::Vec3 BezierUtils::BezierPoint(float t, const std::vector<Vec3>& p) {
    if (p.empty()) throw std::invalid_argument("a Bezier curve needs a control point");
    std::vector<Vec3> level = p;
    while (level.size() >= 2) {
        // Works in place: level[i + 1] still holds its old value when level[i] is overwritten.
        // Coordinates 0, 10, 20 at t = 0.5 become 5, 15 and then 10.
        for (size_t i = 0; i + 1 < level.size(); ++i) level[i] = Lerp(level[i], level[i + 1], t);
        level.pop_back();
    }
    return level[0];
}

// A segmentNum of 0 or less gives an empty list; 4 gives t = 0.25, 0.5, 0.75 and 1.
std::vector<engine::Vec3> BezierUtils::GetBeizerPointList(int segmentNum, const std::vector<Vec3>& p) {
    std::vector<Vec3> out;
    for (int i = 1; i <= segmentNum; ++i)
        out.push_back(BezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum), p));
    return out;
}

std::vector<engine::Vec3> BezierUtils::GetBeizerPointList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint,
                                                          int segmentNum) {
    std::vector<Vec3> out;
    for (int i = 1; i <= segmentNum; ++i)
        out.push_back(
            BezierPoint(startPoint, controlPoint, endPoint, static_cast<float>(i) / static_cast<float>(segmentNum)));
    return out;
}

DEFINE_DESCRIPTION(BezierUtils)
