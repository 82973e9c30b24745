#pragma once
// Camera shake: shakes of a magnitude and roughness that fade in and out, added up and applied to
// what the camera shows as a small offset and turn. The camera's object never moves, so canvases in
// front of it, and the panels on them, stand still, and the view is exactly at rest when the last
// shake has faded.
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CameraShaker : public Component {
    DESCRIBED(CameraShaker, Component)
public:
    Vec3 positionInfluence{0.15f, 0.15f, 0};  // world units per unit of magnitude
    Vec3 rotationInfluence{0, 0, 1};          // degrees per unit of magnitude

    // One shake: it grows to `magnitude` in `fadeIn` seconds, then fades out in `fadeOut` seconds.
    // `roughness` is how fast it jitters.
    void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
    int activeShakes() const { return int(shakes_.size()); }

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
    void Apply(Vec2 offset, float degrees);
    std::vector<Shake> shakes_;
    float seedNext_ = 0;
};

}  // namespace engine

DESCRIBE_SHARED(engine::CameraShaker, positionInfluence, rotationInfluence, ShakeOnce, activeShakes, Main)
