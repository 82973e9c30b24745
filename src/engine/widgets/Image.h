#pragma once
// A picture in the user interface: a sprite stretched over the rectangle (keeping its shape when
// asked), nine-sliced by its borders, or filled part-way: horizontally, vertically or radially
// round the centre. With no sprite it is a plain coloured rectangle.
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class Image : public Graphic {
    DESCRIBED(Image, Graphic)
public:
    enum Type { Simple = 0, Sliced = 1, Filled = 2 };
    enum FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
    // 2 top, 3 left.

    Ref<Sprite> sprite;
    int imageType = Simple;  // named so, as "type" names the component in templates
    bool preserveAspect = false;
    bool fillCenter = true;
    int fillMethod = Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    // The sprite shown, which a selectable's sprite swap may override for a moment.
    Sprite* activeSprite() const { return override_ ? override_.Get() : sprite.Get(); }
    void SetOverrideSprite(Sprite* s) { override_ = s; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    // Canvas pixels per sprite pixel is 1 / this.
    float pixelsPerUnit() const;
    Vec2 nativeSize() const;

    void Populate(UiMesh& mesh, float pixelScale) override;
    void AnimateSprite(Sprite* s) override { sprite = s; }

private:
    void Simple_(UiMesh& mesh, const Rect& r, Rect uv, Color c);
    void Sliced_(UiMesh& mesh, const Rect& r, const Sprite& s, Rect uv, Color c);
    void Filled_(UiMesh& mesh, const Rect& r, Rect uv, Color c);
    Ref<Sprite> override_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Image, sprite, imageType, preserveAspect, fillCenter, fillMethod, fillOrigin, fillAmount,
                fillClockwise, pixelsPerUnitMultiplier, SetNativeSize)
