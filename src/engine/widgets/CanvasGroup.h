#pragma once
// Fades, locks or lets pointers through a whole subtree of the user interface at once.
#include "engine/scene/SceneObject.h"

namespace engine {

class CanvasGroup : public Component {
    DESCRIBED(CanvasGroup, Component)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine

DESCRIBE(engine::CanvasGroup, alpha, interactable, blocksRaycasts)
