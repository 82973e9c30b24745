#pragma once
// One piece of a collider's outline in the collider's own space: a circle, a convex polygon of at
// most eight corners, or an open chain of segments.
#include <vector>

#include "engine/reflect/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Circle;
    std::vector<Vec2> points;  // circle: its centre
    float radius = 0;
};

}  // namespace engine
