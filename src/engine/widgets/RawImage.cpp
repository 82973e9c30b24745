/*
 * Sizes and draws a texture, or the part of it in uvRect, as a single quad.
 */
#include "engine/widgets/RawImage.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    Texture* t = texture.Get();
    if (!rt || !t) return;
    rt->anchorMax = rt->anchorMin;
    // Half of a 200-pixel-wide texture (uvRect.width 0.5) gives a width of 100.
    rt->sizeDelta = Vec2(t->width() * uvRect.width, t->height() * uvRect.height);
    rt->Touch();
}

void RawImage::Populate(UiMesh& mesh, float) {
    mesh.Clear();
    Rect r = GetRect();
    mesh.Use(texture.Get());
    // Turns the bottom-based uvRect into top-based rows: y 0 with height 0.25 becomes 0.75.
    Rect uv{uvRect.x, 1 - (uvRect.y + uvRect.height), uvRect.width, uvRect.height};
    mesh.Quad({r.x, r.y}, {r.x + r.width, r.y + r.height}, uv, color);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::RawImage)
