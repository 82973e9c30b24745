/*
 * Traces the convex outline of a picture's opaque pixels and keeps it for reuse. Outline takes the
 * active sprite of the Image on the same object and calls OutlineOf again only when the sprite,
 * its texture or its rectangle differs from the last ones. OutlineOf scans the pixels row by row
 * and gives the outermost corners to ConvexHull.
 */
#include "engine/widgets/Mask.h"

#include <cmath>

#include "engine/graphics/ClipShape.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Image.h"

namespace engine {

std::vector<Vec2> Mask::OutlineOf(const Texture& texture, Rect pixels) {
    int x = int(std::lround(pixels.x)), y = int(std::lround(pixels.y));
    int w = int(std::lround(pixels.width)), h = int(std::lround(pixels.height));
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texture.width() || y + h > texture.height()) return {};
    // Rows of the picture run from the top; the outline's from the bottom.
    const std::vector<uint8_t>& rgba = texture.Bytes();
    auto alphaAt = [&](int col, int row) {
        return rgba[(size_t(texture.height() - 1 - (y + row)) * texture.width() + (x + col)) * 4 + 3];
    };
    std::vector<Vec2> edge;
    bool whole = true;
    for (int row = 0; row < h; ++row) {
        int first = 0, last = w - 1;
        while (first < w && alphaAt(first, row) < 128) ++first;
        while (last >= first && alphaAt(last, row) < 128) --last;
        // A row with no opaque pixel adds no corners, but the picture no longer counts as opaque
        // to its edges.
        if (first > last) {
            whole = false;
            continue;
        }
        whole = whole && first == 0 && last == w - 1;
        // The hull fills whatever lies between the outermost pixels, so two per row are enough. In
        // a picture 4 wide, opaque columns 1 and 2 give fx 0.25 and, by the far edge of the last
        // pixel, fx1 0.75.
        float fy = float(row) / h, fy1 = float(row + 1) / h;
        float fx = float(first) / w, fx1 = float(last + 1) / w;
        edge.insert(edge.end(), {{fx, fy}, {fx, fy1}, {fx1, fy}, {fx1, fy1}});
    }
    if (whole) return {};
    return clipshape::ConvexHull(std::move(edge));
}

const std::vector<Vec2>& Mask::Outline() {
    auto* image = gameObject().GetComponent<Image>();
    const Sprite* sprite = image ? image->activeSprite() : nullptr;
    const Texture* texture = sprite ? sprite->texture.Get() : nullptr;
    if (!texture) {
        // With the sprite forgotten, a picture that comes back is traced again instead of matching
        // the emptied outline.
        outlineSprite_ = nullptr;
        outline_.clear();
        return outline_;
    }
    if (sprite != outlineSprite_ || texture != outlineTexture_ || !(sprite->rect == outlineRect_)) {
        outlineSprite_ = sprite;
        outlineTexture_ = texture;
        outlineRect_ = sprite->rect;
        outline_ = OutlineOf(*texture, sprite->rect);
    }
    return outline_;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Mask)
