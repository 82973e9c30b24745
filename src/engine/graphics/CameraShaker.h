#pragma once
// Camera shake: shakes of a magnitude and roughness that fade in and out, added up and applied to
// what the camera shows as a small offset and turn. The camera's object never moves, so canvases in
// front of it, and the panels on them, stand still, and the view is exactly at rest when the last
// shake has faded.
#include <vector>

#include "engine/graphics/Affine2.h"
#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;

class CameraShaker : public Component {
    DESCRIBED(CameraShaker, Component)
public:
    Vec3 positionInfluence{0.15f, 0.15f, 0};  // world units per unit of magnitude
    Vec3 rotationInfluence{0, 0, 1};          // degrees per unit of magnitude

    // One shake: it grows to `magnitude` in `fadeIn` seconds, then fades out in `fadeOut` seconds.
    // `roughness` is how fast it jitters.
    void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
    int activeShakes() const { return int(shakes_.size()); }
    // What the shake adds to the camera's view now: an offset in world units and a turn in
    // degrees, both exactly 0 at rest. The camera's WorldToScreen, which world sprites are drawn
    // with, includes them.
    Vec2 viewOffset() const { return offset_; }
    float viewTurn() const { return turn_; }
    // The camera's map from its own place, which a shake leaves alone: canvases in front of the
    // camera use it, so that panels and their backdrops stand still while the world shakes.
    static Affine2 WorldToScreenAtRest(const Camera& camera);

    // The shaker of the main camera, added when it has none; none without a main camera.
    static CameraShaker* Main();
    static void StepAll(float dt);
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut, age, seed;
    };
    std::vector<Shake> shakes_;
    float seedNext_ = 0;
    Vec2 offset_{0, 0};
    float turn_ = 0;
};

}  // namespace engine

DESCRIBE_SHARED(engine::CameraShaker, positionInfluence, rotationInfluence, ShakeOnce, activeShakes, Main)
