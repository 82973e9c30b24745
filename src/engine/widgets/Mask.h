#pragma once
// Clips everything below its object to its graphic's rectangle; the graphic itself shows only with
// showMaskGraphic. The clip is the rectangle: a picture's transparent parts do not cut it.
#include "engine/scene/SceneObject.h"

namespace engine {

class Mask : public Component {
    DESCRIBED(Mask, Component)
public:
    bool showMaskGraphic = true;
};

}  // namespace engine

DESCRIBE(engine::Mask, showMaskGraphic)
