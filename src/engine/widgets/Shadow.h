#pragma once
// A drop shadow under its object's graphic: the same shape drawn first, moved and recoloured.
#include "engine/scene/SceneObject.h"

namespace engine {

class Shadow : public Component {
    DESCRIBED(Shadow, Component)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // canvas pixels
    bool useGraphicAlpha = true;
};

}  // namespace engine

DESCRIBE(engine::Shadow, effectColor, effectDistance, useGraphicAlpha)
