#pragma once
// Turns its object about its y axis at 100 degrees per second (a skin's preview spin).
#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"

class Rotate : public engine::Component {
    DESCRIBED(Rotate, engine::Component)
public:
    static constexpr float kDegreesPerSecond = 100;

    void OnUpdate() override;

protected:
    void OnStart() override;

private:
    engine::Vec3 angles_{0, 0, 0};
};

DESCRIBE_SHARED(Rotate, OnUpdate)
