#pragma once
// An orthographic camera: it shows `orthographicSize` world units above and below its centre, in its
// part of the screen (`rect`, 0..1), after clearing it to its background colour.
#include <vector>

#include "engine/graphics/Affine2.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Camera : public Component {
    DESCRIBED(Camera, Component)
public:
    enum ClearFlags { SolidColor = 0, Nothing = 1 };

    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
    Rect rect{0, 0, 1, 1};  // the viewport, as fractions of the screen
    float depth = 0;        // cameras draw in rising depth
    int clearFlags = SolidColor;

    // The camera tagged "MainCamera" (the first found), else the first enabled camera; none when none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    Rect pixelRect() const;  // the viewport in screen pixels
    // Width over height of the view: the screen's, unless set. A set aspect stretches the view
    // across the viewport; 0 or less returns to the screen's.
    float aspect() const;
    void SetAspect(float aspect) { aspectSet_ = aspect > 0 ? aspect : 0; }
    Affine2 WorldToScreen() const;
    Affine2 ScreenToWorld() const { return WorldToScreen().Inverse(); }
    // Screen points are pixels from the bottom-left of the game view; z is the distance along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The world rectangle that the camera shows (ignoring its turn).
    Rect WorldView() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspectSet_ = 0;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Camera, orthographicSize, backgroundColor, rect, depth, clearFlags, main, WorldToScreenPoint,
                ScreenToWorldPoint, aspect)
