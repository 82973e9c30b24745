#pragma once
// A sprite: a rectangle of a texture with a pivot, a size in world units (pixels per unit) and the
// borders of a nine-slice. Sprite renderers, images and particles draw sprites.
#include <memory>

#include "engine/graphics/Texture.h"

namespace engine {

class Sprite : public Object {
    DESCRIBED(Sprite)
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    Sprite() = default;
    Sprite(Ref<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit,
           Vec4 border = {0, 0, 0, 0});

    // A sprite over part of a texture that the asset catalogue keeps (see AssetCatalog::Adopt).
    static Sprite& Create(Texture& texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = kDefaultPixelsPerUnit);

    Ref<Texture> texture;
    Rect rect;               // in texture pixels, from the bottom-left corner
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rectangle, (0, 0) bottom-left
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    Vec4 border{0, 0, 0, 0};  // nine-slice borders in pixels: left, bottom, right, top

    // The size in world units.
    Vec2 WorldSize() const { return Vec2(rect.width, rect.height) / pixelsPerUnit; }
    // Texture coordinates (0..1, from the top-left as the renderer wants them) of the rectangle.
    Rect UvRect() const;

    // Keeps `owned` (normally the texture drawn) alive for as long as this sprite lives.
    void OwnTexture(std::shared_ptr<Texture> owned) { ownedTexture_ = std::move(owned); }

private:
    std::shared_ptr<Texture> ownedTexture_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Sprite, texture, rect, pivot, pixelsPerUnit, border, WorldSize)
