#pragma once
// Hides its own object on demand (an animation's last event, a button).
#include "engine/scene/SceneObject.h"

class DeactiveMe : public engine::Component {
    DESCRIBED(DeactiveMe, engine::Component)
public:
    void DeactiveMeNow() { gameObject().SetActive(false); }
};

DESCRIBE(DeactiveMe, DeactiveMeNow)
