#pragma once
// Points of Bezier curves by repeated linear interpolation (de Casteljau), for the flight paths of
// reward icons.
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"

class BezierUtils {
    DESCRIBED(BezierUtils)
public:
    using Vec3 = engine::Vec3;

    static Vec3 BezierPoint(Vec3 p0, Vec3 p1, float t);
    static Vec3 BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    // The curve over every point of the list; the list must hold at least one point.
    static Vec3 BezierPoint(float t, const std::vector<Vec3>& p);
    // The points at t = i / segmentNum for i = 1 to segmentNum: the start is not among them, the
    // last control point is the last of them.
    static std::vector<Vec3> GetBeizerPointList(int segmentNum, const std::vector<Vec3>& p);
    static std::vector<Vec3> GetBeizerPointList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum);
};

DESCRIBE_SHARED(BezierUtils)
