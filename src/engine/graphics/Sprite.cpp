/*
 * Builds sprites and converts their bottom-up pixel rectangle into top-down texture coordinates.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/AssetCatalog.h"

namespace engine {

Sprite::Sprite(Ref<Texture> t, Rect r, Vec2 p, float ppu, Vec4 b)
    : texture(std::move(t)), rect(r), pivot(p), pixelsPerUnit(ppu), border(b) {}

Sprite& Sprite::Create(Texture& texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    return AssetCatalog::Adopt(std::make_unique<Sprite>(&texture, rect, pivot, pixelsPerUnit));
}

Rect Sprite::UvRect() const {
    Texture* t = texture.Get();
    if (!t) return {0, 0, 1, 1};
    float w = float(t->width()), h = float(t->height());
    // The rectangle's top edge becomes y: in a texture 200 pixels high, y 150 and height 50 give 1
    // - 200 / 200 = 0.
    return {rect.x / w, 1.0f - (rect.y + rect.height) / h, rect.width / w, rect.height / h};
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Sprite)
