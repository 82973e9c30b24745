/*
 * Turns a sprite and a rectangle into coloured, textured geometry for the canvas. Populate clears
 * the mesh, then hands the rectangle and the sprite's uv area to one of three builders: a single
 * quad, a nine-slice grid or a partial fill. They read the active sprite, so an override changes
 * the shape as well as the texture. Sprite pixels become canvas units through pixelsPerUnit, which
 * native sizes and border widths both use. Since v runs down the texture while y runs up the
 * rectangle, vertical coordinates are turned over on the way.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Canvas.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Builds a vertex whose uv matches its place in the whole rectangle `r`, so a shape cut out of `r`
// crops the picture instead of squeezing it. The bottom edge gets uv.y + uv.height. A rectangle
// without width or height takes 0 and avoids the division.
UiVertex At(Vec2 p, const Rect& r, const Rect& uv, Color c) {
    float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {p, c, {uv.x + u * uv.width, uv.y + (1 - v) * uv.height}};
}

// Where a ray from the rectangle's centre at `angle` leaves the rectangle.
Vec2 Edge(const Rect& r, float angle) {
    Vec2 c(r.x + r.width / 2, r.y + r.height / 2);
    float dx = std::cos(angle), dy = std::sin(angle);
    // A ray parallel to a pair of sides never meets them, so a huge distance lets the other pair
    // win the minimum. In a 200 x 100 rectangle, angle 0 gives tx = 100 and ty = 1e30, so the ray
    // leaves 100 to the right of the centre.
    float tx = std::fabs(dx) > 1e-7f ? (r.width / 2) / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-7f ? (r.height / 2) / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return c + Vec2(dx, dy) * t;
}

}  // namespace

// A sprite twice as dense as the canvas reference gives 2, so 64 sprite pixels cover 32 canvas
// units.
float Image::pixelsPerUnit() const {
    Sprite* s = activeSprite();
    float spritePpu = s ? s->pixelsPerUnit : Sprite::kDefaultPixelsPerUnit;
    return spritePpu / Canvas::kReferencePixelsPerUnit;
}

Vec2 Image::nativeSize() const {
    Sprite* s = activeSprite();
    if (!s) return {0, 0};
    return Vec2(s->rect.width, s->rect.height) / pixelsPerUnit();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !activeSprite()) return;
    Vec2 size = nativeSize();
    // sizeDelta is the full size only while the anchors coincide; with stretched anchors it would
    // be added to the span between them.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = size;
    rt->Touch();
}

void Image::Populate(UiMesh& mesh, float /*pixelScale*/) {
    mesh.Clear();
    Rect r = GetRect();
    Sprite* s = activeSprite();
    Texture* tex = s ? s->texture.Get() : nullptr;
    Rect uv = s ? s->UvRect() : Rect{0, 0, 1, 1};
    mesh.Use(tex);
    // A sliced image without a sprite or borders falls through to the plain quad, where
    // preserveAspect applies too.
    if (imageType == Sliced && s && s->border != Vec4(0)) {
        Sliced_(mesh, r, *s, uv, color);
    } else if (imageType == Filled) {
        Filled_(mesh, r, uv, color);
    } else {
        if (preserveAspect && s && s->rect.height > 0 && r.height > 0) {
            float want = s->rect.width / s->rect.height, have = r.width / r.height;
            Vec2 pivot = rectTransform() ? rectTransform()->pivot : Vec2(0.5f);
            // The spare room is split by the pivot. A square sprite in a 200 x 100 rectangle
            // becomes 100 wide, and a pivot of 0.5 moves it right by 50.
            if (have > want) {
                float w = r.height * want;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            } else {
                float h = r.width / want;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            }
        }
        Simple_(mesh, r, uv, color);
    }
}

void Image::Simple_(UiMesh& mesh, const Rect& r, Rect uv, Color c) {
    mesh.Quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, uv, c);
}

void Image::Sliced_(UiMesh& mesh, const Rect& r, const Sprite& s, Rect uv, Color c) {
    float k = 1 / (pixelsPerUnit() * std::max(0.0001f, pixelsPerUnitMultiplier));
    float left = s.border.x * k, bottom = s.border.y * k, right = s.border.z * k, top = s.border.w * k;
    // Borders wider than the rectangle shrink together.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 get f = 0.5 and become 15 and 5, leaving no room
        // for the middle column.
        float f = r.width / (left + right);
        left *= f, right *= f;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float f = r.height / (bottom + top);
        bottom *= f, top *= f;
    }
    float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    float w = s.rect.width, h = s.rect.height;
    // The texture is cut at the sprite's own borders, not the shrunken ones, so a squeezed corner
    // still shows its whole picture.
    float us[4] = {uv.x, uv.x + uv.width * (w > 0 ? s.border.x / w : 0),
                   uv.x + uv.width * (w > 0 ? 1 - s.border.z / w : 1), uv.x + uv.width};
    // v runs down the texture: the bottom row has the largest v.
    float vs[4] = {uv.y + uv.height, uv.y + uv.height * (h > 0 ? 1 - s.border.y / h : 1),
                   uv.y + uv.height * (h > 0 ? s.border.w / h : 0), uv.y};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            if (xi == 1 && yi == 1 && !fillCenter) continue;
            if (xs[xi + 1] <= xs[xi] || ys[yi + 1] <= ys[yi]) continue;
            Rect part{us[xi], vs[yi + 1], us[xi + 1] - us[xi], vs[yi] - vs[yi + 1]};
            mesh.Quad({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, part, c);
        }
}

void Image::Filled_(UiMesh& mesh, const Rect& r, Rect uv, Color c) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == Horizontal || fillMethod == Vertical) {
        Rect part = r;
        if (fillMethod == Horizontal) {
            part.width = r.width * amount;
            // The right edge stays put: a quarter of a 200 wide rectangle is 50 wide and starts
            // 150 further right.
            if (fillOrigin == 1) part.x = r.x + r.width - part.width;
        } else {
            part.height = r.height * amount;
            if (fillOrigin == 1) part.y = r.y + r.height - part.height;
        }
        UiVertex lo = At({part.x, part.y}, r, uv, c), hi = At({part.x + part.width, part.y + part.height}, r, uv, c);
        mesh.Quad(lo.position, hi.position, Rect{lo.uv.x, hi.uv.y, hi.uv.x - lo.uv.x, lo.uv.y - hi.uv.y}, c);
        return;
    }
    if (amount >= 1) {
        Simple_(mesh, r, uv, c);
        return;
    }
    // Radial: the part of the rectangle swept from the origin's direction by amount x 360 degrees.
    static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = amount * 2 * kPi;
    float dir = fillClockwise ? -1.0f : 1.0f;
    Vec2 centre(r.x + r.width / 2, r.y + r.height / 2);
    struct Point {
        float along;
        Vec2 p;
    };
    // Room for the start, at most four corners and the end.
    Point points[6];
    int count = 0;
    points[count++] = {0, Edge(r, start)};
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Point inside[4];
    int n = 0;
    for (Vec2 corner : corners) {
        float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // The angle travelled from the start in the fill direction. The difference is never below
        // -2 pi, so adding 4 pi keeps fmod's result from going negative. Filling a square
        // clockwise from the bottom, the lower left corner lies at -3/4 pi, which comes to pi / 4.
        float along = std::fmod((a - start) * dir + 4 * kPi, 2 * kPi);
        if (along > 1e-6f && along < sweep) inside[n++] = {along, corner};
    }
    for (int i = 1; i < n; ++i)  // at most four corners: insertion order by angle
        for (int j = i; j > 0 && inside[j].along < inside[j - 1].along; --j) std::swap(inside[j], inside[j - 1]);
    for (int i = 0; i < n; ++i) points[count++] = inside[i];
    points[count++] = {sweep, Edge(r, start + dir * sweep)};
    UiVertex mid = At(centre, r, uv, c);
    // A fan round the centre. A quarter of a square, clockwise from the bottom, has the points
    // bottom middle, lower left corner and left middle, hence two triangles.
    for (int i = 0; i + 1 < count; ++i) mesh.Triangle(mid, At(points[i].p, r, uv, c), At(points[i + 1].p, r, uv, c));
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Image)
