#pragma once
// Clips everything below its object to its graphic: to the rectangle and, when the graphic is a
// picture with transparent parts, to the convex outline of its pixels of at least half alpha (a
// round picture clips round), for drawing and pointer hits alike. The graphic itself shows only
// with showMaskGraphic. The picture is stretched over the whole rectangle for the outline.
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Sprite;
class Texture;

class Mask : public Component {
    DESCRIBED(Mask, Component)
public:
    bool showMaskGraphic = true;

    // The outline in 0..1 of the rectangle (x right, y up), counter-clockwise; empty when the
    // graphic is no picture, its picture is opaque to its edges or has no opaque pixel.
    const std::vector<Vec2>& Outline();

    // The outline of a rectangle of a picture, as above.
    static std::vector<Vec2> OutlineOf(const Texture& texture, Rect pixels);

private:
    const Sprite* outlineSprite_ = nullptr;
    const Texture* outlineTexture_ = nullptr;
    Rect outlineRect_;
    std::vector<Vec2> outline_;
};

}  // namespace engine

DESCRIBE(engine::Mask, showMaskGraphic)
