#pragma once
// The base of everything a canvas draws: a coloured mesh in its rectangle, optionally a target of
// pointer raycasts. Selectables tint it; shadow and outline effects on its object draw copies.
#include <vector>

#include "engine/graphics/AnimationTarget.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UiMesh.h"

namespace engine {

struct UiDrawArgs {
    Affine2 toDevice;  // the graphic's rectangle space to device pixels
    float pixelScale;  // device pixels per canvas pixel (for sharp text)
    float alpha;       // from canvas groups
};

class Graphic : public Component, public AnimationTarget {
    DESCRIBED(Graphic, Component)
public:
    Color color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return gameObject().rectTransform(); }
    // The rectangle in its own space (pivot at the origin), canvas pixels.
    Rect GetRect() const;

    // What selectables lay over the colour (tint, fade); not saved.
    void SetTransitionTint(Color c) { tint_ = c; }
    Color transitionTint() const { return tint_; }
    void SetAlphaFade(float a) { fade_ = a; }
    float alphaFade() const { return fade_; }

    // Fills the mesh for drawing at `pixelScale` device pixels per canvas pixel.
    virtual void Populate(UiMesh& mesh, float pixelScale) = 0;
    // Whether a screen point, already brought into this rectangle's space, hits the graphic.
    virtual bool HitsLocal(Vec2 local) const { return GetRect().Contains(local); }
    void DrawUi(const UiDrawArgs& args);

    const UiMesh& mesh() const { return mesh_; }

    void AnimateColor(const Color& c) override { color = c; }
    void AnimateSprite(Sprite*) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    UiMesh mesh_;

private:
    // How many screen pixels a picture pixel of the part covers as drawn now.
    float DrawnScale(const UiMesh::Part& part) const;
    void Submit(const Affine2& toDevice, Vec2 offset, const Color* replace, bool keepAlpha, float alpha);
    Color tint_;
    float fade_ = 1;
    std::vector<DrawVertex> scratch_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Graphic, color, raycastTarget)
