#pragma once
// A canvas: the root of a user-interface tree, drawn in design-canvas pixels (1080 x 1920). An
// overlay canvas covers the screen on top of every camera; a camera canvas stands in front of its
// camera, scaled so that canvas pixels map onto the camera's view, and sorts with the sprites; a
// world canvas stays where its object is. The canvas keeps its own place and size up to date.
// A canvas below another draws with it, unless it overrides the sorting.
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Canvas : public Component, public Drawable {
    DESCRIBED(Canvas, Component)
public:
    enum RenderMode { Overlay = 0, CameraSpace = 1, WorldSpace = 2 };
    static constexpr float kReferencePixelsPerUnit = 100;

    int renderMode = Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 10;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vec2 referenceResolution{1080, 1920};

    // Overlay, camera or world as it acts now (a camera canvas without a camera is an overlay).
    int effectiveMode() const;
    bool isRootCanvas() const;
    // Whether it draws as a canvas of its own (a root, or one that overrides the sorting).
    bool drawsOnItsOwn() const;
    // The map from world to screen pixels for this canvas's objects.
    Affine2 WorldToScreen() const;
    // Keeps a root canvas sized to the design and placed in front of its camera (or on the screen).
    void Drive();

    static const std::vector<Canvas*>& All();

    int SortingLayerIndex() const override;
    int SortingOrder() const override { return sortingOrder; }
    float SortDepth() const override;
    uint64_t SortSerial() const override;
    bool DrawnBy(const Camera& camera) const override;
    void Draw(const DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Canvas, renderMode, worldCamera, planeDistance, sortingLayerName, sortingOrder, overrideSorting,
                referenceResolution, isRootCanvas)
