#pragma once
// Conversions and settings shared by the physics world's sources.
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/reflect/Math.h"

namespace engine::detail {

inline constexpr float kRadiansPerDegree = 0.0174532925f;
inline constexpr float kDegreesPerRadian = 57.2957795f;
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;
// A slow frame runs at most this many steps; the rest of its time is dropped.
inline constexpr int kMaxStepsPerFrame = 8;
// Frame times are floats added up in doubles.
inline constexpr double kStepEpsilon = 1e-7;
// Inertia per unit of mass of a body without area: that of a disc half a unit across.
inline constexpr float kBareInertiaPerMass = 0.125f;
// The smallest mass a dynamic body can have.
inline constexpr float kMinMass = 1e-4f;
// Handlers that disable colliders make more contact events; a round of dispatch ends somewhere.
inline constexpr size_t kMaxEventsPerDispatch = 1000000;

inline b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

inline Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

inline b2Vec2 B2(Vec2 v) {
    return b2Vec2(v.x, v.y);
}

inline float Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return static_cast<float>(d);
}

// A world matrix reduced to the plane: columns x axis, y axis, translation.
inline glm::mat3 Plane(const glm::mat4& m) {
    return glm::mat3(Vec3(m[0][0], m[0][1], 0), Vec3(m[1][0], m[1][1], 0), Vec3(m[3][0], m[3][1], 1));
}

inline glm::mat3 Plane(const b2Transform& x) {
    return glm::mat3(Vec3(x.q.c, x.q.s, 0), Vec3(-x.q.s, x.q.c, 0), Vec3(x.p.x, x.p.y, 1));
}

inline bool Near(const glm::mat3& a, const glm::mat3& b) {
    constexpr float kTolerance = 1e-5f;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            if (std::abs(a[c][r] - b[c][r]) > kTolerance) return false;
    return true;
}

// Twice the area of a convex outline, counter-clockwise positive.
inline float TwiceArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

}  // namespace engine::detail
