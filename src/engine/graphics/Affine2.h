#pragma once
// A 2D affine map (turn, scale, shear and move), the shape in which drawing carries transforms from an
// object's own space to the screen. Cheaper than a 4x4 matrix and enough for a 2D engine.
#include <cmath>

#include "engine/reflect/Math.h"

namespace engine {

struct Affine2 {
    // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Translation, then a turn of `degrees` about z, then scale: the order of a transform.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    // The x-y part of a transform's 4x4 matrix.
    static Affine2 FromMatrix(const glm::mat4& m) { return {m[0][0], m[0][1], m[1][0], m[1][1], m[3][0], m[3][1]}; }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const {
        float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // How many output units one unit of this space spans (the mean of both axes).
    float MeanScale() const { return 0.5f * (std::hypot(a, b) + std::hypot(c, d)); }
    // True when the map keeps rectangles axis-aligned (no turn, no shear).
    bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
};

}  // namespace engine
