#pragma once
// Draws a sprite in the world at its object's place, tinted and optionally flipped, sorted by its
// sorting layer and order in layer.
#include <string>

#include "engine/graphics/AnimationTarget.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class SpriteRenderer : public Component, public Drawable, public AnimationTarget {
    DESCRIBED(SpriteRenderer, Component)
public:
    Ref<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The world rectangle the sprite covers (axis-aligned around its corners).
    Rect bounds() const;
    // Whether some camera sees any of it.
    bool isVisible() const;

    int SortingLayerIndex() const override;
    int SortingOrder() const override { return sortingOrder; }
    float SortDepth() const override;
    uint64_t SortSerial() const override;
    void Draw(const DrawContext& context) override;
    void AnimateColor(const Color& c) override { color = c; }
    void AnimateSprite(Sprite* s) override { sprite = s; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Corners(Vec2 out[4]) const;
};

}  // namespace engine

DESCRIBE_SHARED(engine::SpriteRenderer, sprite, color, flipX, flipY, sortingLayerName, sortingOrder, isVisible, bounds)
