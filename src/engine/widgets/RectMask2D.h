#pragma once
// Clips everything below its object to its rectangle (as it lies on the screen), for drawing and
// for pointer hits alike.
#include "engine/scene/SceneObject.h"

namespace engine {

class RectMask2D : public Component {
    DESCRIBED(RectMask2D, Component)
};

}  // namespace engine

DESCRIBE(engine::RectMask2D)
