/*
 * Puts a sprite into the world draw list while the component is enabled and turns it into two
 * textured triangles when drawn. Corners does the shared geometry in world space: bounds boxes its
 * four points, isVisible tests that box against the cameras, and Draw maps the points on to device
 * pixels. The sort methods supply the keys that place it among other drawables.
 */
#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingLayers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    DrawList::AddWorld(this);
}
void SpriteRenderer::OnDisable() {
    DrawList::RemoveWorld(this);
}

int SpriteRenderer::SortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName);
}
float SpriteRenderer::SortDepth() const {
    return transform().position().z;
}
uint64_t SpriteRenderer::SortSerial() const {
    return gameObject().Serial();
}

bool SpriteRenderer::Corners(Vec2 out[4]) const {
    const Sprite* s = sprite.Get();
    if (!s) return false;
    Vec2 size = s->WorldSize();
    // The pivot sits at the local origin: pivot x 0.25 on a sprite 4 units wide gives lo.x -1 and
    // hi.x 3, and flipX makes them 1 and -3.
    Vec2 lo = -s->pivot * size, hi = lo + size;
    // A flip mirrors the picture about the pivot: its left edge lands where its right edge was.
    if (flipX) lo.x = -lo.x, hi.x = -hi.x;
    if (flipY) lo.y = -lo.y, hi.y = -hi.y;
    Affine2 m = Affine2::FromMatrix(transform().LocalToWorld());
    // bottom-left, top-left, top-right, bottom-right of the picture as it appears.
    out[0] = m.Apply({lo.x, lo.y});
    out[1] = m.Apply({lo.x, hi.y});
    out[2] = m.Apply({hi.x, hi.y});
    out[3] = m.Apply({hi.x, lo.y});
    return true;
}

Rect SpriteRenderer::bounds() const {
    Vec2 c[4];
    // Without a sprite the bounds shrink to a zero-size rectangle at the object's position.
    if (!Corners(c)) {
        Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    // A flip or rotation can put any corner lowest, so all four are compared.
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool SpriteRenderer::isVisible() const {
    if (!IsActiveAndEnabled() || !sprite) return false;
    Rect b = bounds();
    for (const Camera* cam : Camera::allCameras()) {
        Rect v = cam->WorldView();
        // Edges that merely touch count as visible.
        if (b.x <= v.x + v.width && b.x + b.width >= v.x && b.y <= v.y + v.height && b.y + b.height >= v.y) return true;
    }
    return false;
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
    Sprite* s = sprite.Get();
    if (!s || color.a <= 0) return;
    Texture* tex = s->texture.Get();
    if (!tex) return;
    Vec2 c[4];
    Corners(c);
    Rect uv = s->UvRect();
    uint8_t r = Renderer::ToByte(color.r), g = Renderer::ToByte(color.g), b = Renderer::ToByte(color.b),
            a = Renderer::ToByte(color.a);
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y + uv.height, v1 = uv.y;  // v0 bottom, v1 top
    Vec2 d[4];
    for (int i = 0; i < 4; ++i) d[i] = ctx.worldToDevice.Apply(c[i]);
    DrawVertex verts[4] = {{d[0].x, d[0].y, r, g, b, a, u0, v0},
                           {d[1].x, d[1].y, r, g, b, a, u0, v1},
                           {d[2].x, d[2].y, r, g, b, a, u1, v1},
                           {d[3].x, d[3].y, r, g, b, a, u1, v0}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Device pixels per picture pixel, the larger of the two axes: a 100-pixel-wide rectangle
    // drawn 50 wide and unstretched gives 0.5. Native uses it to choose the upload size; an empty
    // side counts as 0 to avoid dividing by zero.
    float drawn = std::max(s->rect.width > 0 ? glm::length(d[3] - d[0]) / s->rect.width : 0.0f,
                           s->rect.height > 0 ? glm::length(d[1] - d[0]) / s->rect.height : 0.0f);
    Renderer::DrawTriangles(tex->Native(drawn), verts, 4, kQuad, 6);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::SpriteRenderer)
