#pragma once
// Camera shake: shakes of a magnitude and roughness that fade in and out, added up and applied to
// the camera's object as a small offset and turn around its resting place.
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
    std::vector<Shake> shakes_;
    Vec3 restPosition_{0, 0, 0};
    Vec3 restAngles_{0, 0, 0};
    bool shaking_ = false;
    float seedNext_ = 0;
};

}  // namespace engine

DESCRIBE_SHARED(engine::CameraShaker, positionInfluence, rotationInfluence, ShakeOnce, activeShakes, Main)
